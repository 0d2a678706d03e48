#pragma once

#include <vector>

namespace vf {

/// A number as it is shown: each change glides in over a fixed time, alongside those before it.
class GlidingValue {
public:
    GlidingValue(float start, float glideSeconds);

    /// Moves on by a frame of `seconds` towards `value`, and gives what to show.
    float Follow(float value, float seconds);
    void JumpTo(float value);

private:
    struct Change {
        float amount, secondsLeft;
    };

    float target, glideSeconds;
    std::vector<Change> pending;
};

}  // namespace vf
