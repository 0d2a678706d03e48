#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/video/video_clip.h"

namespace vf {

class AudioSource;
class Group;
class Image;
class OptionsManager;
class Spinny;
class VideoPlayer;

/// The first screen of every launch, which also shows the ending. It prepares the settings and the language, plays the
/// video, and then lets a press lead on to the story or to free play. During the video every control only skips it.
class TitleScreen final : public Component {
public:
    static void Describe(Schema<TitleScreen>& s);

    /// A new player, and one in the middle of the final chapter, go to the story instead.
    void GoToNextScene(std::string sceneName);
    void SwapLocale();
    void optionsMenu();

    /// These two open the game's own pages unless the settings name others.
    void policyLink() { OpenLink("policy_page", "privacy"); }
    void eulaLink() { OpenLink("licence_page", "licence"); }
    void newsLink() { OpenLink("news_page"); }
    void communityLink() { OpenLink("community_page"); }
    void videoLink() { OpenLink("video_page"); }

private:
    static constexpr float kSwapCooldown = 1;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// True when the title is there to answer a press. One that comes during the video may skip it instead.
    bool TakePress();
    void OpenLink(std::string_view setting, std::string_view ownPage = {});
    void initLocale();
    void updateLocaleButtons();

    // The video (title_opening.cpp)
    static bool IsEndingDue();
    void PlayOpening();
    bool WarmUp();
    void FadeIn();
    Routine ShowLogo();
    void TrySkip();
    void OPEnded();
    Routine TransitionOP();
    void ShowArtwork(float alpha);

    Ref<AudioSource> music, sfx;
    AudioClip tickSFX;
    Ref<VideoPlayer> opening;
    VideoClip endingA, endingAJP;
    /// Over the start of the opening.
    Ref<Image> logo;
    Ref<Group> artwork;
    Ref<Spinny> spinny;
    Ref<Image> currentLocale, swapLocale;
    /// English to switch to and in use, then Japanese likewise.
    std::array<Sprite, 4> localeButtons;
    Ref<OptionsManager> optionsManager;
    /// The pane of credits and links.
    Ref<Object> ppeula;

    /// The video has played its first second unseen, which gets the decoder going, and has been rewound.
    bool preheated = false;
    std::int64_t frameCache = 0;
    /// The rewind has taken effect, so the video may be seen.
    bool cursedPreheatCheck = false;
    /// The video is giving way to the title, or has.
    bool openingTransition = false;
    float swapCooldown = kSwapCooldown;
};

}  // namespace vf
