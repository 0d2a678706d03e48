#pragma once

#include <algorithm>
#include <limits>

namespace vf {

/// An alpha that rises, stays and falls away. Hits come too thick to start a routine or a tween for each.
class Flash {
public:
    /// In seconds.
    constexpr Flash(float rise, float stay, float fall) : rise(rise), stay(stay), fall(fall) {}

    void Begin() { elapsed = 0; }
    void End() { elapsed = kOver; }
    void Advance(float seconds) { elapsed += seconds; }

    bool IsRunning() const { return elapsed < rise + stay + fall; }
    float Elapsed() const { return elapsed; }
    float Alpha() const { return std::clamp(std::min(elapsed / rise, 1 - (elapsed - rise - stay) / fall), 0.f, 1.f); }

private:
    static constexpr float kOver = std::numeric_limits<float>::infinity();

    float rise, stay, fall;
    float elapsed = kOver;
};

}  // namespace vf
