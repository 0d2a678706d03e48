/*
 * Registers the boss and bullet pattern components: the bosses with their animator and emitter,
 * the objects they use, and the bullet colliders.
 */
#include "app/components.h"
#include "patterns/boss.h"
#include "patterns/bosses/boss_animator.h"
#include "patterns/bosses/tutorial.h"
#include "patterns/bosses/werewolf.h"
#include "patterns/bosses/wolf.h"
#include "patterns/engine/danmaku_emitter.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/objects/danmaku_colliders.h"
#include "patterns/objects/laser.h"
#include "patterns/objects/spawn_go.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterPatterns() {
    Registry::Add<Boss, BossAnimator, DanmakuEmitter>();
    // VerixDanmakuBase and DefaultBoss have no header of their own name; the other three do, in
    // bosses/.
    Registry::Add<VerixDanmakuBase, DefaultBoss, Tutorial, Werewolf, Wolf>();
    Registry::Add<BulletGO, SpawnGO, Laser>();
    Registry::Add<DestroyDanmakuCollider, GrazeDanmakuCollider, DeleteDanmakuCollider>();
}

}  // namespace vf
