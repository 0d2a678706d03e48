#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace vf {

class AudioSource;

/// The menus' two ticks: the small one for selections, the big one for actions.
class SFXPlayer final : public Component {
public:
    static void Describe(Schema<SFXPlayer>& s);

    void tick();
    void bigTick();

private:
    Ref<AudioSource> sfx;
    AudioClip bigTickSFX, smallTickSFX;
};

}  // namespace vf
