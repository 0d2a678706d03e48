#pragma once

#include "core/state/play_enums.h"

namespace vf {

/// Which running burst, if any, takes over a note due at `noteTime`. Sera's does so for slash notes only.
Autoplay BurstCovering(float noteTime, bool slashNote);

/// Seconds before its time at which a note that plays itself is hit.
inline constexpr float kAutoplayLead = 0.02f;

}  // namespace vf
