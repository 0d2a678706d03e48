#pragma once

namespace vf {

/// Steps a second for a button that has been held this long: none at first, then ever more.
inline float RepeatRate(float heldSeconds) {
    constexpr float kDelay = 0.3f, kSlowestAt = 0.5f;
    const float since = heldSeconds - kSlowestAt;
    return heldSeconds > kDelay ? 50 * (0.5f + since * since) : 0;
}

}  // namespace vf
