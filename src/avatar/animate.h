#pragma once

#include <functional>

#include "platform/scene/routine.h"

namespace vf {

/// Draws one frame of an animation that is this far along, from 0 to 1.
using DrawProgress = std::function<void(float)>;

/// Each of these draws at once and then in every frame, the last time with exactly 1.
Routine AnimateSeconds(float seconds, DrawProgress draw);
/// Follows changes of tempo.
Routine AnimateBeats(float beats, DrawProgress draw);

}  // namespace vf
