#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/collision_shape.h"
#include "platform/scene/component.h"

namespace vf {

/// An area that follows its object's transform and is known by its object's tag. While two overlap, the components of
/// both objects get `OnContactEnter` at the first physics step and `OnContactStay` at each further one.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& s);

    /// Those that are live, the longest-lived first.
    static const std::vector<Collider*>& AllLive();

    /// Its shape when its object is placed by `transform`.
    virtual CollisionShape ShapeUnder(const Affine& transform) const = 0;
    CollisionShape WorldShape() const { return ShapeUnder(Owner().ToWorld()); }

    const std::string& Tag() const { return Owner().tag; }
    bool Meets(std::string_view tag) const;

    /// Whether both are live and overlap now, or bounced off each other in the latest physics steps.
    bool IsTouching(const Collider& other) const;

    /// While set, the two neither touch nor collide.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// Rises with every enabling of a collider, so one that comes back from a pool makes new contacts.
    uint64_t Serial() const { return serial; }

    Vec2 offset{0};
    /// The tags it has contacts with; empty for all. Name them on whatever comes in hundreds.
    std::vector<std::string> against;

    /// Solid colliders push each other away, provided that each has a `RigidBody` on its object.
    bool solid = false;
    /// The share of its speed that a body keeps in a bounce; the larger of the two colliders' counts.
    float bounce = 0;
    float friction = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;

    uint64_t serial = 0;
    std::vector<Ref<Collider>> ignored;
};

/// Under an uneven scale it stays a circle, of the larger scale.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& s);
    CollisionShape ShapeUnder(const Affine& transform) const override;

    float radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& s);
    CollisionShape ShapeUnder(const Affine& transform) const override;

    Vec2 size{1};
};

}  // namespace vf
