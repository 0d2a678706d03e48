#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vf {

/// In rising worth.
inline constexpr std::array<std::string_view, 4> kMaterialKinds = {"Dust", "Bit", "Chip", "Gem"};

/// Those who have materials of their own. Hitori uses her brother's.
inline constexpr std::array<std::string_view, 5> kMaterialOwners = {"Grace", "Sera", "Zadadu", "Hakuno", "Joker"};

/// The inventory item of a character's material. A `worth` beyond either end of the kinds gives the nearest one.
inline std::string MaterialName(std::string_view character, int worth) {
    return std::string(character) += kMaterialKinds[std::clamp<int>(worth, 0, kMaterialKinds.size() - 1)];
}

/// The place of a material's kind in `kMaterialKinds`. Anything that is no lesser material counts as a gem.
inline int MaterialWorth(std::string_view item) {
    const auto isKindOfItem = [&](std::string_view kind) { return item.find(kind) != item.npos; };
    return static_cast<int>(std::find_if(kMaterialKinds.begin(), kMaterialKinds.end() - 1, isKindOfItem) -
                            kMaterialKinds.begin());
}

}  // namespace vf
