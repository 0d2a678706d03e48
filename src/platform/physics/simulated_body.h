#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

class b2Body;
class b2Fixture;
class b2World;

namespace vf {

/// A `RigidBody`'s twin in Box2D. The component and its object hold the truth between steps, so the game can change
/// them freely.
class SimulatedBody {
public:
    SimulatedBody(b2World& world, RigidBody& source);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static const Collider& ColliderOf(b2Fixture& fixture);
    bool Simulates(const RigidBody& other) const { return &source == &other; }

    void BeforeStep(float seconds);
    void AfterStep();

private:
    struct Solid {
        const Collider* collider;
        CollisionShape shape;
        float bounce, friction;
        bool operator==(const Solid&) const = default;
    };

    /// What Box2D cannot change on a body without building it again.
    struct Build {
        std::vector<Solid> solids;
        float mass = 0;
        bool kinematic = false, fixedRotation = false;
        bool operator==(const Build&) const = default;
    };

    Build WantedBuild() const;
    void Rebuild();
    void AddFixture(const Solid& solid);

    RigidBody& source;
    b2Body* body;
    Build build;
    /// Where the step began.
    Vec2 start{0};
    float startAngle = 0;
};

}  // namespace vf
