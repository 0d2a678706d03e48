#pragma once

#include <string_view>

// What the avatar's rules ask about the outfit in use.
namespace vf::loadout {

bool HasAbility(std::string_view ability);
/// Whose outfit it is. A twin can wear the other's, so `PlaysAs` may name someone else.
bool OutfitIsOf(std::string_view character);
bool PlaysAs(std::string_view character);

/// From 0 (F) to `kTopRank` (SS).
int HpRank();
int SpcRank();
int TecRank();
inline constexpr int kTopRank = 7;

/// From this SPC rank on, the character bursts gain their second talents.
inline bool HasSpcTalent() { return SpcRank() >= 5; }

}  // namespace vf::loadout
