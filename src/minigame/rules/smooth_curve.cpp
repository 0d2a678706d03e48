/*
 * Evaluates the curve piece by piece, one cubic between each pair of neighbouring points. At picks
 * the piece, Between bends its chord to fit the tangents at both ends, and AngleAt and Sample work
 * through At.
 */
#include "minigame/rules/smooth_curve.h"

#include <algorithm>

namespace vf {
namespace {

constexpr float kHeadingStep = 0.01f;

}  // namespace

Vec2 SmoothCurve::At(float t) const {
    const float along = Clamp01(t) * static_cast<float>(points.size() - 1);
    // The last point belongs to the last piece: with five points, t = 1 gives index 3 and fraction
    // 1, not a piece beyond the end.
    const size_t index = std::min(static_cast<size_t>(along), points.size() - 2);
    return Between(index, along - static_cast<float>(index));
}

float SmoothCurve::AngleAt(float t) const {
    // Steps back near the end, where At's clamp would make both points the same.
    const float from = std::min(t, 1 - kHeadingStep);
    return AngleOf(At(from + kHeadingStep) - At(from));
}

std::vector<Vec2> SmoothCurve::Sample(float segmentLength, float end) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    const float step = segmentLength / std::max(length, segmentLength);
    std::vector<Vec2> samples;
    for (float t = 0; t < end; t += step) samples.push_back(At(t));
    samples.push_back(At(end));
    return samples;
}

Vec2 SmoothCurve::Between(size_t index, float fraction) const {
    const Vec2 chord = points[index + 1] - points[index];
    const Vec2 bend = Lerp(Tangent(index) - chord, chord - Tangent(index + 1), fraction);
    return points[index] + (chord + bend * (1 - fraction)) * fraction;
}

Vec2 SmoothCurve::Tangent(size_t index) const {
    const size_t before = index == 0 ? 0 : index - 1, after = std::min(index + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

}  // namespace vf
