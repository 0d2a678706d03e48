#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// A run of equal steps sums with a rounding of a few units in the last place, and would take a whole frame more to
/// cover the few millionths it leaves: a step that comes this close, as a share of the values' size, arrives.
constexpr float kArrivalSlack = 1e-6f;

inline float MoveTowards(float from, float to, float step) {
    const float slack = kArrivalSlack * std::max({1.f, std::abs(from), std::abs(to)});
    return std::abs(to - from) <= step + slack ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

/// The unit vector along `v`, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

/// Angles are in degrees, counter-clockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

struct Rect {
    Vec2 min{0}, max{0};

    /// A box of `size` whose `pivot` (fractions from the bottom left) is at the origin.
    static Rect Around(Vec2 size, Vec2 pivot = Vec2(0.5f)) { return {-size * pivot, size * (1.f - pivot)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

    /// A collapsed transform has no inverse; it maps everything to zero.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The upright box around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = *this * rect.Center(), half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        return {center - reach, center + reach};
    }
};

}  // namespace vf
