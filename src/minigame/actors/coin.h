#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/audio/audio_clip.h"

namespace vf {

class Mawaru_Coin final : public Mawaru_Sprite {
public:
    static void Describe(Schema<Mawaru_Coin>& s);

    /// Rings, spins up and vanishes. Does nothing the second time.
    void Collect();
    bool IsCollected() const { return collected; }

private:
    AudioClip coinSFX;
    bool collected = false;
};

}  // namespace vf
