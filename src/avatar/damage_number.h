#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/text/label.h"

namespace vf {

/// A number that is tossed up from the boss, counts up to the damage dealt, and fades.
class DamageNumber final : public Component {
public:
    static void Describe(Schema<DamageNumber>& s);

    /// One that is showing already counts on from where it is.
    void Activate(Vec2 position, float damage, bool extended);
    void Deactivate();

    bool IsActive() const { return active; }
    float ActiveDuration() const { return activeDuration; }

private:
    void OnWake() override { Deactivate(); }
    void OnUpdate() override;
    void ShowCount();

    Ref<Label> text;
    Ref<RigidBody> body;

    bool active = false;
    float activeDuration = 0;
    float fadeSpeed = 1;
    float maxDamage = 0, tempDamage = 0;
};

}  // namespace vf
