#pragma once

#include <span>

#include "minigame/actors/mawaru_sprite.h"
#include "platform/audio/audio_clip.h"

namespace vf {

class Mawaru_Coin final : public Mawaru_Sprite {
public:
    static void Describe(Schema<Mawaru_Coin>& s);

    /// Rings, spins up and vanishes. Does nothing the second time.
    void Collect();
    static int CountCollected(std::span<const Ref<Mawaru_Coin>> coins);

private:
    AudioClip coinSFX;
    bool collected = false;
};

}  // namespace vf
