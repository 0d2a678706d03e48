#pragma once

#include "results/play_result.h"

// The titles and achievement counters that a play earns. The wardrobe ignores them all in angel mode.

namespace vf {

void AwardStars(const Tally& tally);
/// For how a graded play went, and for the best grades so far. Call it before the coins of the play are used up.
void AwardFeats(const PlayResult& result);
/// For the outfits' levels; call it after the EXP is paid.
void AwardLevels();

}  // namespace vf
