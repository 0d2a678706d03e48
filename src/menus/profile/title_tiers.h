#pragma once

#include <string_view>

namespace vf {

inline constexpr int kTitleTierCount = 13;

/// Which plate a title is shown on. The player's `conquerorLevel` counts for the plain "Conqueror" only; a name that
/// carries its own level is judged by that.
int TitleTier(std::string_view titleName, float conquerorLevel);

/// That tier's plate is dark, and takes white lettering.
inline bool IsDarkTier(int tier) { return tier == 7 || tier == 10; }

}  // namespace vf
