#pragma once

#include <optional>

#include "menus/coins/coin_popup.h"

// A boost raises a play's rewards, and costs as many coinz as its level.
namespace vf {

inline constexpr int kBoostLevels = 5;

/// As the player is shown them: EXP in eighths of the usual amount, drops in sixteenths.
struct BoostRates {
    int exp, drops;
};

/// Under the selected crown event, or else the birthday buff, if there is one. None for a level that is not on offer.
std::optional<BoostRates> RatesOfBoost(int level);

/// A challenge costs at least one coin, but the tutorial is never a challenge.
bool IsChallengePlay();

/// Pays for a play and hands its multipliers to `GameState`. False, changing nothing, when it cannot be paid.
bool BuyPlay(Payment payment, int boost);

}  // namespace vf
