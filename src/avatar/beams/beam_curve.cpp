#include "avatar/beams/beam_curve.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

constexpr int kSegments = 20;
/// A beam bows in full from the first length on, and is drawn straight below the second.
constexpr float kFullBowLength = 4, kStraightLength = 1.6f;
/// On a beam shorter than this many tips, the tips shrink with it.
constexpr float kLeastTipsLong = 2.5f;
constexpr float kLongestCurvedTip = 0.25f;

}  // namespace

BeamCurve::BeamCurve(Vec2 start, Vec2 end, float bow, float tip) : start(start), end(end) {
    const float distance = glm::distance(start, end);
    const Vec2 along = Normalized(end - start);
    bow *= std::min(1.f, distance / kFullBowLength);
    bulge = Vec2(along.y, -along.x) * bow;
    straight = distance < kStraightLength || bow == 0;

    // A tip lies along the curve, which leaves its ends at a slant.
    const float length = std::max(distance, kLeastTipsLong * tip);
    tipShare = length > 0 ? tip / std::hypot(length, 4 * bow) : 0;
}

Vec2 BeamCurve::At(float place) const { return Lerp(start, end, place) + bulge * (4 * place * (1 - place)); }

void BeamCurve::TraceBody(std::vector<Vec2>& points) const {
    TraceIn(straight || tipShare > kLongestCurvedTip ? 1 : kSegments, tipShare, 1 - tipShare, points);
}

void BeamCurve::Trace(float from, float to, std::vector<Vec2>& points) const {
    TraceIn(straight ? 1 : kSegments / 2, from, to, points);
}

void BeamCurve::TraceIn(int segments, float from, float to, std::vector<Vec2>& points) const {
    points.clear();
    points.reserve(kSegments + 1);
    for (int i = 0; i <= segments; ++i)
        points.push_back(At(Lerp(from, to, static_cast<float>(i) / static_cast<float>(segments))));
}

}  // namespace vf
