#pragma once

#include <algorithm>

namespace vf {

/// How far an effect is through its time. Effects that a note hit starts use this, since a routine would allocate.
class SpanClock {
public:
    void Start(float seconds) {
        length = seconds;
        elapsed = 0;
    }
    void Stop() { elapsed = length; }
    void Advance(float seconds) { elapsed = std::min(elapsed + seconds, length); }

    bool IsRunning() const { return elapsed < length; }
    /// From 0 to 1.
    float Progress() const { return IsRunning() ? elapsed / length : 1; }

private:
    float length = 0, elapsed = 0;
};

}  // namespace vf
