/*
 * Keeps a flame burning with no time limit. The shared class grows the aura and runs the embers,
 * and the subclasses set the player's life at the start when the Reactor ability is on.
 * HitoriBurst also drains life and adjusts the embers at each step.
 */
#include "avatar/bursts/twin_bursts.h"

#include <algorithm>

#include "avatar/damage_table.h"
#include "avatar/loadout.h"
#include "avatar/player.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// The aura grows from this scale to 1 in its first beat.
constexpr float kKindledScale = 0.8f;
constexpr int kHealingSparks = 8, kDyingSparks = 48;

struct EmberRate {
    float perSecond, perUnitMoved;
};
/// Hitori's flame gutters once it has nothing left to feed on.
constexpr EmberRate kFedEmbers{300, 25}, kStarvedEmbers{60, 5};

}  // namespace

void TwinBurst::Describe(Schema<TwinBurst>& s) {
    s.Base<CharacterBurst>();
    s.Field("embers", &TwinBurst::embers);
    s.Field("grazeSparks", &TwinBurst::grazeSparks);
}

void TwinBurst::Begin() {
    CharacterBurst::Begin();
    // Qualified on purpose: a plain Step() would reach HitoriBurst's override and drain life
    // before its Begin has set it.
    TwinBurst::Step();
    embers->Play();
}

void TwinBurst::Step() { Owner().SetLocalScale(Lerp(kKindledScale, 1.f, Clamp01(Player::BeatsSinceBurst()))); }

void TwinBurst::End() {
    CharacterBurst::End();
    embers->Stop();
    grazeSparks->Emit(kDyingSparks);
}

void TwinBurst::ShowHealing() { grazeSparks->Emit(kHealingSparks); }

void ZadaduBurst::Describe(Schema<ZadaduBurst>& s) { s.Base<TwinBurst>(); }

void ZadaduBurst::Begin() {
    TwinBurst::Begin();
    if (loadout::HasAbility("Reactor")) Player::setLife(1);
}

void HitoriBurst::Describe(Schema<HitoriBurst>& s) { s.Base<TwinBurst>(); }

void HitoriBurst::Begin() {
    TwinBurst::Begin();
    if (loadout::HasAbility("Reactor")) Player::setLife(Player::maxLife);
}

void HitoriBurst::Step() {
    TwinBurst::Step();
    DarkstarTick();
    const EmberRate rate = Player::life > 1 ? kFedEmbers : kStarvedEmbers;
    const float moved = glm::distance(Player::instance->lastPlayerPos, Player::instance->playerPos);
    // Dividing by the frame time turns distance into speed: fed, 0.1 units in 0.02 seconds gives
    // 300 + 25 * 5 = 425. A frame of zero length would divide by zero, so it counts as standing
    // still.
    embers->rate = rate.perSecond + (Time::Delta() > 0 ? rate.perUnitMoved * moved / Time::Delta() : 0);
}

void HitoriBurst::DarkstarTick() {
    // At HP rank 2 each drain takes 38 - 6 = 32, and a life of 20 stops at 1. At rank 0 the base
    // damage is a full life, so the first drain goes straight to 1.
    if (darkstarCooldown.TryStart()) Player::setLife(std::max(Player::life - BaseDamage(DamageType::HalfNote), 1));
}

}  // namespace vf
