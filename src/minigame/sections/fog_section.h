#pragma once

#include <span>

#include "minigame/actors/backdrop.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/render/renderer.h"

namespace vf {

/// Fog gathers around the avatar: once on a moor, and once more over the second high fives.
class FogSection final : public Component {
public:
    /// A step of the fog's strength. Its beats are at 200 BPM, whatever the song's tempo.
    struct Swell {
        float strength, beats;
        Ease ease = Ease::InOutCubic;
    };

    static void Describe(Schema<FogSection>& s);

    void FogOn();
    void FogBegin();
    void FogOff(bool instant);
    void FogOn2();
    void FogBegin2();
    void FogOff2(bool instant);
    void FogUpdate();

private:
    void OnWake() override { fogp.Fill(fogStuff->Owner()); }
    void Thicken(std::span<const Swell> swells);

    Ref<Backdrop> fogStuff, background, overlay;
    VoskPool<Renderer> fogp;

    float strength = 0;
    float turns = 0;  ///< That the puffs have made about the avatar, one a second.
    TweenHandle thickening;
};

}  // namespace vf
