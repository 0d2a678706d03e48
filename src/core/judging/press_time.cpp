/*
 * Counts back from the frame's song time at the song's pace; a negative lateness cannot carry the
 * result past that frame.
 */
#include "core/judging/press_time.h"

#include <algorithm>

namespace vf {

float PressTime(float frameTime, float previousFrameTime, float lateness, float pitch) {
    return std::min(frameTime, std::max(previousFrameTime, frameTime - lateness * pitch));
}

}  // namespace vf
