/*
 * Ties a rigid body to the simulation: enabling the component adds it to `Dynamics`, and disabling
 * it takes it out. Its fields hold the body's motion between steps.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/dynamics.h"
#include "platform/scene/describe.h"

namespace vf {

void RigidBody::Describe(Schema<RigidBody>& s) {
    s.Property("simulated", &RigidBody::IsEnabled, &RigidBody::SetSimulated);
    s.Field("kinematic", &RigidBody::kinematic);
    s.Field("mass", &RigidBody::mass);
    s.Field("gravityScale", &RigidBody::gravityScale);
    s.Field("drag", &RigidBody::drag);
    s.Field("fixedRotation", &RigidBody::fixedRotation);
    s.Field("velocity", &RigidBody::velocity);
    s.Field("spin", &RigidBody::spin);
}

void RigidBody::SetSimulated(bool on) {
    SetEnabled(on);
    // The colliders all take the body's state, so one that was switched off by itself comes on
    // again with the body.
    for (const auto& component : Owner().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(on);
}

void RigidBody::OnEnable() {
    // A move asked for while it was off is out of date.
    destination.reset();
    Dynamics::Add(*this);
}

void RigidBody::OnDisable() { Dynamics::Remove(*this); }

}  // namespace vf
