#pragma once

#include <functional>

#include "platform/render/particle_system.h"

namespace vf {

class AvatarSounds;

/// What an outfit of the lowest SPC rank has for a burst: a fuse that ticks ever louder, and then a lethal hit.
class SelfDestruct final : public Component {
public:
    static void Describe(Schema<SelfDestruct>& s);

    /// Stopping the routine puts the fuse out.
    Routine BurnFuse(std::function<void()> onTick);

private:
    Ref<ParticleSystem> sparks, warnings;
    Ref<AvatarSounds> sounds;
};

}  // namespace vf
