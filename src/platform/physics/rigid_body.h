#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

/// Lets the physics move its object, in world units and seconds. Moving the object by hand puts the body there.
class RigidBody final : public Component {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    static void Describe(Schema<RigidBody>& s);

    /// Switches the body, and its object's colliders with it, on or off.
    void SetSimulated(bool on);

    /// Pushes a dynamic body for the length of the next step.
    void AddForce(Vec2 push) { force += push; }
    /// Carries the body to a world position during the next step, striking what is in its way.
    void MoveTo(Vec2 position) { destination = position; }

    /// A kinematic body keeps its velocity whatever acts on it; a dynamic one falls and is pushed.
    bool kinematic = false;
    float mass = 1;
    float gravityScale = 1;
    /// The rate at which it loses speed, per second.
    float drag = 0;
    bool fixedRotation = false;

    Vec2 velocity{0};
    /// Degrees a second.
    float spin = 0;

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 force{0};
    std::optional<Vec2> destination;
};

}  // namespace vf
