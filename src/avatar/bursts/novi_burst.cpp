/*
 * Pins a burst to the spot where it was fired. Begin strikes a boss within reach, Absorb adds to
 * Player::accumulatedDamage for each bullet, and End pays that total out, capped, through the
 * explosion.
 */
#include "avatar/bursts/novi_burst.h"

#include "avatar/bursts/burst_rules.h"
#include "avatar/bursts/explosion.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kReach = 3;
constexpr float kFuseScale = 0.9f;
constexpr int kSparksPerBullet = 15;

}  // namespace

void NoviBurst::Describe(Schema<NoviBurst>& s) {
    s.Base<CharacterBurst>();
    s.Field("fuse", &NoviBurst::fuse);
    s.Field("absorbSparks", &NoviBurst::absorbSparks);
    s.Field("explosion", &NoviBurst::explosion);
}

void NoviBurst::Begin() {
    Owner().SetPosition(Vec2(Player::instance->Owner().Position()));
    CharacterBurst::Begin();
    Step();
    if (ReachesBoss()) GameState::Boss->Damage(ValueOf(kNoviContactDamage), true, 0);
}

void NoviBurst::Step() {
    // Halfway through the burst the scale is 0.45. The clamp keeps a late step from turning it
    // negative.
    fuse->SetLocalScale(kFuseScale * Clamp01(1 - Player::BeatsSinceBurst() / Player::charBurstlength));
}

void NoviBurst::End() {
    CharacterBurst::End();
    const float damage = SoftCapped(Player::accumulatedDamage, ValueOf(kNoviExplosionCap));
    // Damage and reach are both fixed here, so a boss that moves before the callback runs neither
    // escapes the hit nor walks into it.
    explosion->Detonate([damage, reaches = ReachesBoss()] {
        if (reaches) GameState::Boss->Damage(damage, true, 0);
    });
}

void NoviBurst::Absorb() {
    Player::accumulatedDamage += ValueOf(kNoviAbsorbPerBullet);
    absorbSparks->Emit(kSparksPerBullet);
}

bool NoviBurst::ReachesBoss() const {
    return glm::distance(Vec2(Owner().Position()), Vec2(GameState::Boss->Owner().Position())) < kReach;
}

}  // namespace vf
