/*
 * Keeps the list of live colliders and works out their shapes and whether two of them touch.
 * Enabling appends a collider under a new serial and disabling takes it out, so the list stays in
 * the order of the serials without sorting.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/dynamics.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

std::vector<Collider*> liveColliders;
uint64_t lastSerial = 0;

}  // namespace

void Collider::Describe(Schema<Collider>& s) {
    s.Property("enabled", &Collider::IsEnabled, &Collider::SetEnabled);
    s.Field("offset", &Collider::offset);
    s.Field("against", &Collider::against);
    s.Field("solid", &Collider::solid);
    s.Field("bounce", &Collider::bounce);
    s.Field("friction", &Collider::friction);
}

const std::vector<Collider*>& Collider::AllLive() { return liveColliders; }

bool Collider::Meets(std::string_view tag) const {
    return against.empty() || std::ranges::find(against, tag) != against.end();
}

bool Collider::IsTouching(const Collider& other) const {
    if (!IsLive() || !other.IsLive() || Ignores(other)) return false;
    // Solid bodies may have been pushed apart by the step that made them meet, so a recorded
    // collision counts as well as an overlap.
    return WorldShape().Overlaps(other.WorldShape()) || Dynamics::HaveCollided(*this, other);
}

void Collider::Ignore(Collider& other, bool ignore) {
    const auto note = [ignore](Collider& owner, Collider& subject) {
        // Erasing first keeps a repeated call from adding a second entry, and drops entries whose
        // collider is gone.
        std::erase_if(owner.ignored, [&](const Ref<Collider>& each) { return !each || each.Get() == &subject; });
        if (ignore) owner.ignored.emplace_back(subject);
    };
    // Both sides take the note, so `Ignores` gives the same answer from either one.
    note(*this, other);
    note(other, *this);
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(ignored, &other, &Ref<Collider>::Get) != ignored.end();
}

void Collider::OnEnable() {
    serial = ++lastSerial;
    liveColliders.push_back(this);
}

void Collider::OnDisable() { std::erase(liveColliders, this); }

void CircleCollider::Describe(Schema<CircleCollider>& s) {
    s.Base<Collider>();
    s.Field("radius", &CircleCollider::radius);
}

CollisionShape CircleCollider::ShapeUnder(const Affine& transform) const {
    // The lengths of the transformed axes are the scales: under a scale of 2 by 3, a radius of 0.5
    // becomes 1.5. A negative radius counts as 0.
    const float scale = std::max(glm::length(transform.x), glm::length(transform.y));
    return CollisionShape::Circle(transform * offset, std::max(radius, 0.f) * scale);
}

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Base<Collider>();
    s.Field("size", &BoxCollider::size);
}

CollisionShape BoxCollider::ShapeUnder(const Affine& transform) const {
    // The arguments pick a side: for a size of 2 by 1 and no offset, `corner(1, -1)` is the point
    // (1, -0.5) before the transform.
    const auto corner = [&](float x, float y) { return transform * (offset + size * Vec2(x, y) / 2.f); };
    return CollisionShape::Quad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

}  // namespace vf
