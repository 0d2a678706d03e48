/*
 * Builds four-cornered shapes and measures the gap between two shapes. Two circles need only their
 * centres; other pairs go through Box2D's distance solver. The radii stay out of the result,
 * because `Overlaps` compares it with their sum.
 */
#include "platform/physics/collision_shape.h"

#include <box2d/b2_distance.h>

namespace vf {
namespace {

/// The proxy points into `storage`.
void FillProxy(const CollisionShape& shape, std::array<b2Vec2, 4>& storage, b2DistanceProxy& proxy) {
    int count = 0;
    for (const Vec2 point : shape.Points()) storage[count++].Set(point.x, point.y);
    proxy.Set(storage.data(), count, 0);
}

}  // namespace

CollisionShape CollisionShape::Quad(const std::array<Vec2, 4>& corners) {
    CollisionShape shape;
    shape.points = corners;
    shape.pointCount = corners.size();
    shape.bounds.min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    shape.bounds.max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return shape;
}

float CollisionShape::Distance(const CollisionShape& other) const {
    if (IsCircle() && other.IsCircle()) return glm::distance(points[0], other.points[0]);

    std::array<b2Vec2, 4> ownPoints;
    std::array<b2Vec2, 4> otherPoints;
    // Zeroed, so Box2D leaves the radii out of the distance.
    b2DistanceInput input{};
    FillProxy(*this, ownPoints, input.proxyA);
    FillProxy(other, otherPoints, input.proxyB);
    // The points of both shapes already share one space, so neither needs a transform.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The solver reads the cache's count, which must be 0 when there is no earlier result to start
    // from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace vf
