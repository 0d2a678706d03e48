#pragma once

#include "core/state/play_enums.h"

namespace vf {

/// Bullets and lasers, void ones included.
constexpr bool IsShot(DamageType type) { return type >= DamageType::Bullet; }
/// The shots that invincibility and the glide home protect from.
constexpr bool IsOrdinaryShot(DamageType type) { return IsShot(type) && type < DamageType::Void; }
constexpr bool IsMissedNote(DamageType type) { return type < DamageType::Mine; }

/// What a hit costs at the outfit's HP rank, before challenges, bursts and abilities.
int BaseDamage(DamageType type);

}  // namespace vf
