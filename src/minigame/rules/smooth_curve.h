#pragma once

#include <vector>

#include "platform/base/math.h"

namespace vf {

/// A Catmull-Rom curve through two or more points, which it passes at equal steps of its parameter.
class SmoothCurve {
public:
    explicit SmoothCurve(std::vector<Vec2> points) : points(std::move(points)) {}

    /// `t` runs from 0 at the first point to 1 at the last, and is clamped to that.
    Vec2 At(float t) const;
    /// The heading at `t`, in degrees.
    float AngleAt(float t) const;
    /// Points about `segmentLength` apart, from the start up to `end`.
    std::vector<Vec2> Sample(float segmentLength, float end) const;

private:
    Vec2 Between(size_t index, float fraction) const;
    Vec2 Tangent(size_t index) const;

    std::vector<Vec2> points;
};

}  // namespace vf
