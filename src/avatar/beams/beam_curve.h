#pragma once

#include <vector>

#include "platform/base/math.h"

namespace vf {

/// The path of a beam: a parabola between two points. Places along it run from 0 at the start to 1 at the end.
class BeamCurve {
public:
    /// `bow` is how far its middle stands out to the right, less on a short beam. `tip` is the length that stays
    /// undrawn at each end. Both are in world units.
    BeamCurve(Vec2 start, Vec2 end, float bow, float tip);

    /// Replaces `points` with the beam between its tips.
    void TraceBody(std::vector<Vec2>& points) const;
    /// Replaces `points` with the stretch between two places.
    void Trace(float from, float to, std::vector<Vec2>& points) const;

private:
    Vec2 At(float place) const;
    void TraceIn(int segments, float from, float to, std::vector<Vec2>& points) const;

    Vec2 start, end, bulge;
    float tipShare;
    bool straight;
};

}  // namespace vf
