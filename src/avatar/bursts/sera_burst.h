#pragma once

#include "avatar/bursts/character_burst.h"

namespace vf {

class CircleCollider;
class Explosion;
class Label;
class ParticleSystem;

/// Sera plants a charge where she stands. Perfect hits inside its zone feed it, and when it goes off she had better be
/// in there too.
class SeraBurst final : public CharacterBurst {
public:
    static void Describe(Schema<SeraBurst>& s);

    void Begin() override;
    void Step() override;
    void End() override;

    bool HoldsAvatar() const;
    void Charge();
    void Detonate(bool playerInZone);

private:
    Ref<CircleCollider> zone, avatar;
    Ref<Object> spin1, spin2;
    Ref<Label> beatDisplay;
    Ref<ParticleSystem> chargeSparks;
    Ref<Explosion> explosion;
};

}  // namespace vf
