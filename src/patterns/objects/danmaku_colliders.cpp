/*
 * Turns contacts of bulk bullets into damage, grazes or absorption, chosen by the tag of what was
 * touched. Setting `destroyed` marks the bullet as spent; otherwise it flies on.
 */
#include "patterns/objects/danmaku_colliders.h"

#include "avatar/player.h"
#include "platform/scene/describe.h"

namespace vf {

void DestroyDanmakuCollider::Describe(Schema<DestroyDanmakuCollider>& s) { s.Base<DanmakuCollider>(); }
void GrazeDanmakuCollider::Describe(Schema<GrazeDanmakuCollider>& s) { s.Base<DanmakuCollider>(); }
void DeleteDanmakuCollider::Describe(Schema<DeleteDanmakuCollider>& s) { s.Base<DanmakuCollider>(); }

void DestroyDanmakuCollider::OnBulletContact(Bullet& bullet, const BulletType& type, const std::string& tag) {
    // Ordinary bullets pass through a gliding avatar and stay in play, but void bullets hit even
    // then.
    if (tag != "Player" || (!type.VoidBullet && Player::IsGliding())) return;
    bullet.destroyed = true;
    Player::Damaged(type.VoidBullet ? DamageType::Void : DamageType::Bullet);
}

void GrazeDanmakuCollider::OnBulletContact(Bullet&, const BulletType&, const std::string& tag) {
    if (tag == "GrazeArea") Player::Graze();
}

void DeleteDanmakuCollider::OnBulletContact(Bullet& bullet, const BulletType&, const std::string& tag) {
    if (tag != "SeraExplosion" && tag != "NoviFire") return;
    bullet.destroyed = true;
    // Both tags wipe out the bullet; only this one is also reported to the player.
    if (tag == "NoviFire") Player::NoviAbsorb();
}

}  // namespace vf
