#pragma once

#include "core/state/play_enums.h"
#include "results/rules/grading.h"

namespace vf {

/// What raises both the EXP and the drops of a play.
struct Boosts {
    bool dropBoost = false;
    float challenge = 1;
    bool eventPass = false;
    bool perfectionism = false;
    bool youngBond = false;  ///< The bond with the outfit's character has not reached `kGrownBondLevel`.
    float songSeconds = 0;
};

inline constexpr int kGrownBondLevel = 10;

/// 1 for a song of three and a half minutes without any boost.
float RewardMultiplier(const Boosts& boosts);

struct EXPTerms {
    Difficulty difficulty = Difficulty::EASY;
    int chartPW = 0;
    float multiplier = 1;  ///< From `RewardMultiplier`.
    float coinFactor = 1;
    float previousTP = 0;
    bool angelMode = false;
};

struct EXPAmounts {
    int bond = 0, outfit = 0;
    int bonus = 0;  ///< For bettering the chart's best TP; added to both.

    bool operator==(const EXPAmounts&) const = default;
};

EXPAmounts EarnedEXP(const Tally& tally, const EXPTerms& terms);

}  // namespace vf
