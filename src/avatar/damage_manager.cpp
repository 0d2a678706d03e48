/*
 * Turns a hit on the boss into sparks and a floating number. AssignDamage is static and works
 * through the instance that OnWake sets, so a manager must have woken before the first hit. OnWake
 * also fills the pool from which TakeNumber picks.
 */
#include "avatar/damage_manager.h"

#include <algorithm>
#include <optional>

#include "avatar/damage_number.h"
#include "avatar/twin_targets.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/base/numbers.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr int kPoolSize = 30;
constexpr float kDamagePerSpark = 25;

}  // namespace

void DamageManager::Describe(Schema<DamageManager>& s) {
    s.Field("damageNumbersPrefab", &DamageManager::damageNumbersPrefab);
    s.Field("particles", &DamageManager::particles);
    s.Field("particlesLeft", &DamageManager::particlesLeft);
    s.Field("particlesRight", &DamageManager::particlesRight);
    s.Field("damageNumbers", &DamageManager::damageNumbers);
    s.Operation("AssignDamage", &DamageManager::AssignDamage);
}

void DamageManager::OnWake() {
    instance = this;
    for (int i = 0; i < kPoolSize; ++i)
        damageNumbers.push_back(damageNumbersPrefab.Instantiate(Owner()).Get<DamageNumber>());
}

void DamageManager::AssignDamage(float damage, bool extended, float laserOffset) {
    // An offset of zero means no twin is looked for; then, or when none is found, the hit shows at
    // the boss itself. GameState::Boss is read even if a twin is found, because value_or evaluates
    // its argument first.
    const std::optional<Vec2> twin = laserOffset != 0 ? TwinTarget(laserOffset) : std::nullopt;
    const Vec2 position = twin.value_or(GameState::Boss->Owner().Position());
    const Ref<ParticleSystem> sparks = !twin             ? instance->particles
                                       : laserOffset < 0 ? instance->particlesLeft
                                                         : instance->particlesRight;
    sparks->Owner().SetPosition(position);
    // Rounded up, so 60 damage gives 3 sparks and the smallest hit still gives one.
    sparks->Emit(CeilToInt(damage / kDamagePerSpark));
    instance->TakeNumber().Activate(position, damage, extended);
}

DamageNumber& DamageManager::TakeNumber() const {
    const auto idle = std::ranges::find_if(damageNumbers, [](auto number) { return !number->IsActive(); });
    if (idle != damageNumbers.end()) return **idle;
    // Needs a pool that isn't empty, which OnWake ensures. The number returned is still active,
    // and Activate takes it over as it is.
    return **std::ranges::max_element(damageNumbers, {}, [](auto number) { return number->ActiveDuration(); });
}

}  // namespace vf
