#pragma once

namespace vf {

class Collider;
class RigidBody;

/// The Box2D world behind the rigid bodies. For the physics service's own use.
class Dynamics {
public:
    static void Add(RigidBody& body);
    static void Remove(const RigidBody& body);

    static void Step(float seconds);

    /// Whether two solid colliders met in the latest frame that had steps. They may have bounced apart since.
    static bool HaveCollided(const Collider& a, const Collider& b);
};

}  // namespace vf
