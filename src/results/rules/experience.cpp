/*
 * Computes the reward multiplier and the EXP of a play from plain values, without touching the
 * wardrobe.
 */
#include "results/rules/experience.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace vf {
namespace {

constexpr float kStandardSongSeconds = 210;
constexpr float kLengthExponent = 0.6666667f;
// Indexed by the value of `Difficulty`, so the order must follow the enum.
constexpr float kDifficultyBases[kDifficultyCount] = {8, 10, 12, 14};

/// The bonus that a chart has paid in all once it has been passed with that TP.
int MasteryEXP(float tp, int chartPW) { return CeilToInt(std::pow(tp, 6.f) * static_cast<float>(chartPW) * 0.5f); }

}  // namespace

float RewardMultiplier(const Boosts& boosts) {
    float multiplier = (boosts.dropBoost ? 2.f : 1.f) * boosts.challenge;
    if (boosts.eventPass) multiplier *= 2;
    if (boosts.perfectionism) multiplier *= 1.5f;
    if (boosts.youngBond) multiplier *= 1.5f;
    // Length counts less than proportionally: half the standard length gives about 0.63, not 0.5.
    return multiplier * std::pow(boosts.songSeconds / kStandardSongSeconds, kLengthExponent);
}

EXPAmounts EarnedEXP(const Tally& tally, const EXPTerms& terms) {
    const float base = kDifficultyBases[static_cast<int>(terms.difficulty)];
    const float accuracy = tally.tp * tally.tp;
    const float power = base * std::sqrt(static_cast<float>(terms.chartPW));

    EXPAmounts exp;
    // With base 8, TP 0.5 and factors of 1, this is 14 * 10 * 0.25 = 35.
    exp.bond = CeilToInt(terms.coinFactor * ((base + 6) * 10 * accuracy * terms.multiplier));
    if (!terms.angelMode) exp.outfit = CeilToInt(terms.coinFactor * (terms.multiplier * (accuracy * power) * 0.5f));

    if (!tally.Passed()) {
        // A failure pays by the share of verses cleared: three of four turn 35 into 26.25, rounded
        // up to 27.
        const float cleared = static_cast<float>(tally.verses - tally.uncleared) / static_cast<float>(tally.verses);
        exp.bond = CeilToInt(cleared * static_cast<float>(exp.bond));
        exp.outfit = CeilToInt(cleared * static_cast<float>(exp.outfit));
    } else if (!terms.angelMode) {
        // Pays just the difference between two running totals, so repeating a result earns
        // nothing. For a `chartPW` of 100, going from TP 0.5 to 1 pays 50 - 1 = 49.
        exp.bonus = std::max(MasteryEXP(tally.tp, terms.chartPW) - MasteryEXP(terms.previousTP, terms.chartPW), 0);
    }
    return exp;
}

}  // namespace vf
