/*
 * Leaves a zone where the avatar stood, gathers damage in Player::accumulatedDamage through
 * Charge, and spends it in Detonate. End asks HoldsAvatar whether the player is inside and hands
 * the answer on, which decides if the blast hurts the player too. Detonate closes the base burst
 * itself, so calling it directly also finishes the burst.
 */
#include "avatar/bursts/sera_burst.h"

#include <algorithm>
#include <string>

#include "avatar/bursts/burst_rules.h"
#include "avatar/bursts/explosion.h"
#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/base/numbers.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {
namespace {

/// While the zone opens she counts as inside it.
constexpr float kOpeningBeats = 0.5f;
constexpr float kClosedScale = 0.15f, kOpenScale = 0.45f;
constexpr int kSparksPerCharge = 15;
/// The share of the explosion that hits her outside the zone.
constexpr float kBacklash = 0.2f;

}  // namespace

void SeraBurst::Describe(Schema<SeraBurst>& s) {
    s.Base<CharacterBurst>();
    s.Field("zone", &SeraBurst::zone);
    s.Field("avatar", &SeraBurst::avatar);
    s.Field("spin1", &SeraBurst::spin1);
    s.Field("spin2", &SeraBurst::spin2);
    s.Field("beatDisplay", &SeraBurst::beatDisplay);
    s.Field("chargeSparks", &SeraBurst::chargeSparks);
    s.Field("explosion", &SeraBurst::explosion);
}

void SeraBurst::Begin() {
    Owner().SetPosition(Vec2(avatar->Owner().Position()));
    look->SetLocalScale(ValueOf(kSeraZoneScale));
    CharacterBurst::Begin();
    Step();
}

void SeraBurst::Step() {
    const float beats = Player::BeatsSinceBurst();
    const float scale = Lerp(kClosedScale, kOpenScale, Clamp01(beats / kOpeningBeats));
    spin1->SetLocalScale(scale);
    spin2->SetLocalScale(scale);
    // Rounded up, so 0.2 beats left still reads 1, and 0 appears only when the time is up.
    beatDisplay->SetText(std::to_string(CeilToInt(std::max(0.f, Player::charBurstlength - beats))));
}

void SeraBurst::End() {
    // Asked before Detonate ends the burst, since the answer rests on the zone being live and on
    // Player::characterBurst.
    const bool inside = HoldsAvatar();
    if (inside && loadout::HasSpcTalent()) Player::Invincible();
    Detonate(inside);
}

bool SeraBurst::HoldsAvatar() const {
    if (!zone->IsLive()) return false;
    return zone->IsTouching(*avatar) || (Player::characterBurst && Player::BeatsSinceBurst() < kOpeningBeats);
}

void SeraBurst::Charge() {
    Player::accumulatedDamage += ValueOf(kSeraGainPerHit);
    chargeSparks->Emit(kSparksPerCharge);
}

void SeraBurst::Detonate(bool playerInZone) {
    CharacterBurst::End();
    explosion->Detonate([playerInZone] {
        // The total is read when the callback runs, not captured, so it must stay untouched until
        // then.
        GameState::Boss->Damage(Player::accumulatedDamage, true, 0);
        if (playerInZone) return;
        const int backlash = CeilToInt(kBacklash * Player::accumulatedDamage);
        // The backlash is never less than a bullet: a total of 1000 gives 200, which loses to the
        // 260 of a bullet at HP rank 1 with no modifiers.
        Player::Damaged(std::max(backlash, Player::getDamageValue(DamageType::Bullet)), DamageType::Mine);
    });
}

}  // namespace vf
