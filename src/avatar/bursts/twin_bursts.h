#pragma once

#include "avatar/bursts/character_burst.h"
#include "avatar/cooldown.h"
#include "platform/render/particle_system.h"

namespace vf {

/// The flame that the twins share: an aura that burns until something puts it out.
class TwinBurst : public CharacterBurst {
public:
    static void Describe(Schema<TwinBurst>& s);

    void Begin() override;
    void Step() override;
    void End() override;
    bool EndsByTime() const override { return false; }

    void ShowHealing();

protected:
    Ref<ParticleSystem> embers;

private:
    Ref<ParticleSystem> grazeSparks;
};

/// Zadadu's flame heals him as he grazes, and goes out at the first hit.
class ZadaduBurst final : public TwinBurst {
public:
    static void Describe(Schema<ZadaduBurst>& s);

    void Begin() override;
};

/// Hitori's flame feeds on her life, down to the last point, until she puts it out.
class HitoriBurst final : public TwinBurst {
public:
    static void Describe(Schema<HitoriBurst>& s);

    void Begin() override;
    void Step() override;
    /// Drains some life, at most twice a second.
    void DarkstarTick();

private:
    Cooldown darkstarCooldown{0.5f};
};

}  // namespace vf
