/*
 * Moves the game's clocks on once a frame and hands out the fixed steps that scaled time has made
 * due.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace vf {

void Time::Advance(double seconds) {
    constexpr double kLongestFrame = 1.0 / 3;
    unscaledDelta = static_cast<float>(std::min(seconds, kLongestFrame));
    delta = unscaledDelta * scale;
    scaled += delta;
    unscaled += unscaledDelta;
    real += seconds;
    ++frame;
}

int Time::TakeFixedSteps() {
    const int steps = static_cast<int>((scaled - simulated) / kFixedStep);
    // With 0.05 s due, two steps are taken and 0.01 s waits for a later call.
    simulated += steps * double{kFixedStep};
    return steps;
}

}  // namespace vf
