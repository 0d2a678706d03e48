#include "core/judging/press_clock.h"

#include <cstddef>

#include "core/judging/press_time.h"

namespace vf {
namespace {

/// Seconds. A press that a page hands over later than this takes the moment at which it was handed over.
constexpr double kKept = 1;

}  // namespace

void PressClock::Frame(float songTime, double moment) {
    frames.push_back({songTime, moment});
    // One frame older than the rest is kept, as the earliest that a press is put.
    while (frames.size() > 2 && moment - frames[1].moment > kKept) frames.pop_front();
}

float PressClock::At(float lateness, float pitch) const {
    const double pressed = frames.back().moment - lateness;
    for (std::size_t after = frames.size() - 1; after > 0; --after) {
        const Mark& before = frames[after - 1];
        if (pressed >= before.moment || after == 1)
            return PressTime(frames[after].songTime, before.songTime,
                             static_cast<float>(frames[after].moment - pressed), pitch);
    }
    return frames.back().songTime;
}

}  // namespace vf
