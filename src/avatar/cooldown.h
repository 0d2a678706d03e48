#pragma once

#include <limits>

#include "platform/time/time.h"

namespace vf {

/// Lets something happen at most once in a span of game time.
class Cooldown {
public:
    explicit Cooldown(float seconds) : seconds(seconds) {}

    /// True, and the span starts again, unless it is still running.
    bool TryStart() {
        if (Time::PreciseNow() < end) return false;
        end = Time::PreciseNow() + seconds;
        return true;
    }

private:
    float seconds;
    double end = std::numeric_limits<double>::lowest();
};

}  // namespace vf
