#include "minigame/rules/smooth_curve.h"

#include <algorithm>

namespace vf {
namespace {

constexpr float kHeadingStep = 0.01f;

}  // namespace

Vec2 SmoothCurve::At(float t) const {
    const float along = Clamp01(t) * static_cast<float>(points.size() - 1);
    const size_t index = std::min(static_cast<size_t>(along), points.size() - 2);
    return Between(index, along - static_cast<float>(index));
}

float SmoothCurve::AngleAt(float t) const {
    const float from = std::min(t, 1 - kHeadingStep);
    return AngleOf(At(from + kHeadingStep) - At(from));
}

std::vector<Vec2> SmoothCurve::Sample(float segmentLength) const {
    std::vector<Vec2> samples;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const int steps = std::max(1, static_cast<int>(glm::distance(points[i], points[i + 1]) / segmentLength));
        for (int k = 0; k < steps; ++k)
            samples.push_back(Between(i, static_cast<float>(k) / static_cast<float>(steps)));
    }
    samples.push_back(points.back());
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
