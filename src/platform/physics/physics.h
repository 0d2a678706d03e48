#pragma once

#include <string_view>
#include <vector>

#include "platform/physics/collider.h"

namespace vf {

/// The physics step, and questions about where the live colliders are at this moment. An empty tag matches all.
class Physics {
public:
    /// Moves the rigid bodies, then reports the contacts.
    static void Step(float seconds);

    static std::vector<Ref<Collider>> Overlapping(const CollisionShape& shape, std::string_view tag = {});

    static std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, std::string_view tag = {}) {
        return Overlapping(CollisionShape::Circle(center, radius), tag);
    }

    /// Null when there is none.
    static Ref<Collider> AtPoint(Vec2 point, std::string_view tag = {});
};

}  // namespace vf
