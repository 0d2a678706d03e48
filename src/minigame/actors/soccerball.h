#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace vf {

/// Grows in the air, drops, and can be kicked once during the beat after that.
class Mawaru_Soccerball final : public Mawaru_Sprite {
public:
    static void Describe(Schema<Mawaru_Soccerball>& s);

    /// The moment to kick it is `delay` beats from now, give or take half a beat.
    void Spawn(float delay, Ref<Collider> kicker);
    /// Returns false when it is not there to remove.
    bool Despawn();

    bool IsTouching(const Collider& other) const { return hitbox->IsTouching(other); }
    void PassThrough(Collider& other) { hitbox->Ignore(other); }

    bool hasBeenHit = false, scored = false;
    float hitTimer = 0;  ///< Seconds of music time since it scored.

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Ref<RigidBody> rb;
    Ref<Collider> hitbox;
    bool falling = false, despawned = false;
};

}  // namespace vf
