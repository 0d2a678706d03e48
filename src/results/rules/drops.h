#pragma once

#include <functional>
#include <string>

#include "platform/base/ordered_map.h"
#include "results/rules/grading.h"

namespace vf {

/// Counts by the materials' names.
using Drops = OrderedMap<std::string, int>;

inline constexpr float kMaxDropLuck = 2;

struct DropTerms {
    int excessEXP = 0;     ///< What did not fit below the level caps.
    float luck = 0;        ///< Drawn up to `kMaxDropLuck` for a pass.
    float multiplier = 1;  ///< From `RewardMultiplier`.
    float coinFactor = 1;
    bool dropBoost = false;
};

int DropRolls(const Tally& tally, const DropTerms& terms);

/// Whose materials a play yields. They may be the same character.
struct DropOwners {
    std::string folder, outfit;
};

/// `draw` gives uniform numbers from 0 to 1. A roll may give nothing.
Drops RollDrops(int rolls, float chartRating, const DropOwners& owners, const std::function<float()>& draw);

}  // namespace vf
