#pragma once

#include <vector>

#include "minigame/rules/smooth_curve.h"
#include "platform/render/line_renderer.h"

namespace vf {

/// A line drawn as a smooth curve through the `points` that the template gives it.
class CurvedLineRenderer final : public LineRenderer {
public:
    static void Describe(Schema<CurvedLineRenderer>& s);

    /// Fits the curve. Comes before the rest.
    void GameplayInit();

    /// `t` runs from 0 at the first point to 1 at the last.
    Vec2 GetPointOnLine(float t) const { return curve.At(t); }
    /// In degrees.
    float GetAngleAtPoint(float t) const { return curve.AngleAt(t); }
    /// Draws the line only as far as `t`.
    void EndAt(float t);

private:
    float lineSegmentSize = 0.15f;
    SmoothCurve curve{{}};
};

}  // namespace vf
