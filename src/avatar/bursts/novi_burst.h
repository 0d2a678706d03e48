#pragma once

#include "avatar/bursts/character_burst.h"

namespace vf {

class Explosion;
class ParticleSystem;

/// Novi stands still in a fire that eats bullets, and gives them back as an explosion to a boss that is close enough.
class NoviBurst final : public CharacterBurst {
public:
    static void Describe(Schema<NoviBurst>& s);

    void Begin() override;
    void Step() override;
    void End() override;

    void Absorb();

private:
    bool ReachesBoss() const;

    /// Shrinks to nothing over the burst.
    Ref<Object> fuse;
    Ref<ParticleSystem> absorbSparks;
    Ref<Explosion> explosion;
};

}  // namespace vf
