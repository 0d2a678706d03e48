#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/audio/audio_clip.h"

namespace vf {

/// The cat crosses the screen one last time, carrying the song's last slash note. Its object is the cat's body.
class FinalCatSection final : public Component {
public:
    static void Describe(Schema<FinalCatSection>& s);

    void FinaleCat();
    void FinalCatUpdate();
    /// In the frame's late step, once the cat's tween has moved it.
    void PinSlashNote();

private:
    void KnockAway();

    Ref<Mawaru_Sprite> finalCat;
    AudioClip slashSFX;

    Ref<Object> finalSlashNote;
    bool finalCatHit = false;
    TweenHandle finalCatTween;
};

}  // namespace vf
