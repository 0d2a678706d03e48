#pragma once

#include "results/play_result.h"

namespace vf {

/// Gives the wardrobe the EXP of a graded play, and its drops or its crown, and uses up the coins spent on it.
Rewards PayRewards(const PlayResult& result);

/// The levels as they stand.
Rewards NoRewards();

}  // namespace vf
