/*
 * Works out how many rolls a play earns and what each yields. Chance comes in through `terms.luck`
 * and `draw`, so equal inputs give equal drops.
 */
#include "results/rules/drops.h"

#include <algorithm>
#include <optional>

#include "platform/base/numbers.h"
#include "progress/wardrobe/materials.h"

namespace vf {
namespace {

constexpr int kLeastBoostedRolls = 5;

/// A kind drops from `firstRating` on, and grows likelier with each whole step of the rating above that.
struct Odds {
    int worth;
    int firstRating;
    float atFirst, perRating;

    // At rating 8 the first kind has 0.01 + 2 * 0.02 = 0.05.
    float At(int rating) const {
        return rating < firstRating ? 0 : atFirst + perRating * static_cast<float>(rating - firstRating);
    }
};

/// In the order in which a roll tries them.
constexpr Odds kOdds[] = {{3, 6, 0.01f, 0.02f}, {2, 3, 0.0375f, 0.03f}, {1, 0, 0.15f, 0.04f}, {0, -2, 0.6f, 0.01f}};

// Each kind gets its own draw, and the first hit ends the roll, so a later kind's odds apply only
// after the earlier ones miss. A hit draws once more for the owner.
std::optional<std::string> Roll(int rating, const DropOwners& owners, const std::function<float()>& draw) {
    for (const Odds& odds : kOdds)
        if (draw() < odds.At(rating)) return MaterialName(draw() < 0.5f ? owners.folder : owners.outfit, odds.worth);
    return std::nullopt;
}

}  // namespace

int DropRolls(const Tally& tally, const DropTerms& terms) {
    const float fromEXP = static_cast<float>(terms.excessEXP) / 50 * 0.75f;
    // Amounts to 12 per verse of average overkill: 2 over four verses gives 6. Needs at least one
    // verse.
    const float fromDamage = tally.overkill * 4 * 0.75f * (4 / static_cast<float>(tally.verses));
    const int rolls = FloorToInt(fromEXP + terms.multiplier * (terms.luck + fromDamage) * terms.coinFactor);
    return terms.dropBoost ? std::max(rolls, kLeastBoostedRolls) : rolls;
}

Drops RollDrops(int rolls, float chartRating, const DropOwners& owners, const std::function<float()>& draw) {
    Drops drops;
    for (int i = 0; i < rolls; ++i)
        if (const auto material = Roll(TruncateToInt(chartRating), owners, draw)) ++drops[*material];
    return drops;
}

}  // namespace vf
