#pragma once

#include "results/play_result.h"

namespace vf {

/// Carries on whatever spans several plays in a row, and awards what that completes: failures of one song, passes in
/// different costumes or under different titles, and the conqueror's trials.
void TrackStreaks(const PlayResult& result);

}  // namespace vf
