#pragma once

#include <array>
#include <span>

#include "platform/base/math.h"

namespace vf {

/// A circle or a four-cornered convex area, in world units.
class CollisionShape {
public:
    CollisionShape() = default;

    /// A radius of 0 makes a point.
    static CollisionShape Circle(Vec2 center, float radius) {
        CollisionShape shape;
        shape.points[0] = center;
        shape.radius = radius;
        shape.bounds = {center - radius, center + radius};
        return shape;
    }

    /// The corners go round the area, in either direction.
    static CollisionShape Quad(const std::array<Vec2, 4>& corners);

    /// Shapes that only just touch count. Cheap when they are far apart, so it may be asked for thousands of bullets.
    bool Overlaps(const CollisionShape& other) const {
        const Rect shared = bounds.Intersection(other.bounds);
        if (!(shared.min.x <= shared.max.x && shared.min.y <= shared.max.y)) return false;
        return Distance(other) <= radius + other.radius + kTolerance;
    }

    bool IsCircle() const { return pointCount == 1; }
    /// A circle's centre, or the corners.
    std::span<const Vec2> Points() const { return {points.data(), pointCount}; }
    float Radius() const { return radius; }
    const Rect& Bounds() const { return bounds; }

    bool operator==(const CollisionShape&) const = default;

private:
    static constexpr float kTolerance = 1e-5f;

    /// Between the two shapes without their radii.
    float Distance(const CollisionShape& other) const;

    std::array<Vec2, 4> points{};
    size_t pointCount = 1;
    float radius = 0;
    Rect bounds;
};

}  // namespace vf
