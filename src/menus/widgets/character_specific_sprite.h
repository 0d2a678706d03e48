#pragma once

#include <vector>

#include "menus/widgets/character_entries.h"
#include "menus/widgets/cross_fade.h"
#include "platform/video/video_clip.h"

namespace vf {

class VideoPlayer;

/// Shows the current character's picture, or looping video, on its object, and cross-fades when the character changes.
class CharacterSpecificSprite final : public Component {
public:
    static void Describe(Schema<CharacterSpecificSprite>& s);

    void updateSprite(int newIndex);

private:
    void OnWake() override;
    void OnUpdate() override;

    Routine ChangeVideo(VideoClip clip);
    Routine FadeVideo(float alpha);

    std::vector<Sprite> characterSprites;
    /// Shown instead of sprites, if there are any. The screen counts as loaded once the first one runs.
    std::vector<VideoClip> characterVids;
    CharacterSource source;
    SpriteEntries entries;
    bool doubleFade = false;

    int currentSpriteIndex = -1;
    Ref<SpriteRenderer> picture;
    Ref<VideoPlayer> videoPlayer;
    CrossFade crossFade;
    RoutineHandle videoTransition;
};

}  // namespace vf
