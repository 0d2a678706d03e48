#pragma once

#include <array>
#include <optional>

namespace vf {

enum class BurstKind { SelfDestruct, Grace, Novi, Blaster, Sera, Zadadu, Hakuno, Hitori, Plain };

/// What the outfit in use fires.
BurstKind BurstKindInUse();
inline bool BurstSelfDestructs() { return BurstKindInUse() == BurstKind::SelfDestruct; }

/// How many beats it lasts at the outfit's SPC rank; none for a kind without a length of its own.
std::optional<float> BurstBeats(BurstKind kind);

/// A value for each SPC rank.
using BurstBonus = std::array<float, 8>;

inline constexpr BurstBonus kNoviContactDamage = {400, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr BurstBonus kNoviAbsorbPerBullet = {40, 40, 50, 60, 70, 80, 90, 100};
inline constexpr BurstBonus kNoviExplosionCap = {800, 800, 1000, 1200, 1400, 2400, 2700, 3000};
inline constexpr BurstBonus kSeraZoneScale = {1, 1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f};
inline constexpr BurstBonus kSeraGainPerHit = {150, 150, 175, 200, 225, 250, 275, 300};

/// The value for the outfit in use. Angel mode, or a gold star at the top TEC rank, gives the best.
float ValueOf(const BurstBonus& bonus);

/// Damage beyond the cap adds ever less, and at most a fifth of the cap.
float SoftCapped(float damage, float cap);

/// Life that a graze or a note restores during a twin's burst.
int HealPerTick();

}  // namespace vf
