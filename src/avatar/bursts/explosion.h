#pragma once

#include <functional>
#include <utility>

#include "platform/render/particle_system.h"

namespace vf {

class AvatarSounds;

/// A blast that spreads for one beat and deletes the bullets that it reaches.
class Explosion final : public Component {
public:
    static void Describe(Schema<Explosion>& s);

    /// `strike` is called halfway through. It spends the damage that the burst has gathered, which is then cleared.
    void Detonate(std::function<void()> strike) { Start(Spread(std::move(strike))); }

private:
    Routine Spread(std::function<void()> strike);
    void Draw(float progress);

    /// Its object has the collider too.
    Ref<Renderer> blast;
    Ref<ParticleSystem> sparks;
    Ref<AvatarSounds> sounds;
    float startScale = 0, endScale = 1;
};

}  // namespace vf
