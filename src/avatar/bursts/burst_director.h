#pragma once

#include "avatar/bursts/burst_rules.h"
#include "platform/scene/component.h"

namespace vf {

class AvatarSounds;
class BurstBar;
class CharacterBurst;
class HakunoBurst;
class HitCircle;
class HitoriBurst;
class NoviBurst;
class Renderer;
class SeraBurst;
class ZadaduBurst;

/// Fires bursts and sees them to their end: the window with its shield pulse, and the outfit's character burst. Its
/// state is `PlayerBursts`.
class BurstDirector final : public Component {
public:
    static void Describe(Schema<BurstDirector>& s);

    /// False when it is refused.
    bool Activate();
    /// Each frame of play.
    void Step();
    void EndCharacterBurst();
    /// Ends Sera's burst early, with the avatar safe inside.
    void DetonateSeraZone();

    Ref<NoviBurst> novi;
    Ref<SeraBurst> sera;
    Ref<ZadaduBurst> zadadu;
    Ref<HitoriBurst> hitori;
    Ref<HakunoBurst> hakuno;

private:
    /// Null for a self-destruct burst.
    Ref<CharacterBurst> BurstOf(BurstKind kind) const;
    void Spend();
    void StepWindow();
    void StepCharacterBurst();

    Ref<CharacterBurst> grace, blaster, plain;
    Ref<HitCircle> hitCircle;
    Ref<Renderer> burstCircle;
    Ref<BurstBar> bar;
    Ref<AvatarSounds> sounds;

    Ref<CharacterBurst> running;
};

}  // namespace vf
