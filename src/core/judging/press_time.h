#pragma once

namespace vf {

/// The song time at which a press came down: `lateness` real seconds before the moment of this frame, whose song time
/// is `frameTime`, as the song runs at `pitch`. Input is read once a frame, so the press came after the previous frame
/// read it (at `previousFrameTime`) and is never put before that.
float PressTime(float frameTime, float previousFrameTime, float lateness, float pitch);

}  // namespace vf
