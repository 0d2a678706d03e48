#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace vf {

/// The size of the avatar's collider, and the heart that shows it. Challenges enlarge both.
class HitCircle final : public Component {
public:
    static void Describe(Schema<HitCircle>& s);

    /// Takes the size that the challenge starts with.
    void Reset();
    void Step();
    /// Adds to the collider's radius, but not to the heart's.
    void SetSwell(float extraRadius);

    float Multiplier() const { return hitboxMult; }
    float Radius() const;
    /// The radius on the dock.
    float RestingRadius() const;
    /// How brightly the heart beats just now, from 0 to 1. None while it is hidden.
    std::optional<float> Pulse() const;

private:
    void Apply();

    Ref<CircleCollider> collider;
    Ref<Object> heart;
    float restingMult = 1, hitboxMult = 1;
    float swell = 0;
};

}  // namespace vf
