#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vf {

/// In rising worth.
inline constexpr std::array<std::string_view, 4> kMaterialKinds = {"Dust", "Bit", "Chip", "Gem"};

/// The inventory item of a character's material. A `worth` beyond either end of the kinds gives the nearest one.
inline std::string MaterialName(std::string_view character, int worth) {
    return std::string(character) += kMaterialKinds[std::clamp<int>(worth, 0, kMaterialKinds.size() - 1)];
}

}  // namespace vf
