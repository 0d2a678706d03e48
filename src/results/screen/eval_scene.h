#pragma once

#include <memory>
#include <string>

#include "core/chart/song_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "results/play_result.h"

namespace vf {

class AudioSource;
class GradePane;
class Image;
class LootPane;

/// The results screen. It settles the play that has just ended, once, as it starts; the player then pages from the
/// grade to the loot, and leaves or plays again.
class EvalScene final : public Component {
public:
    static void Describe(Schema<EvalScene>& s);

    void nextButton();
    void retryButton();
    void bigTick();
    /// Only from the loot pane. A story battle returns to the story whatever is asked.
    void GoToNextScene(const std::string& sceneName);

private:
    enum class Page { Grade, Swapping, Loot };

    /// Before the widgets, which show the wardrobe as the rewards leave it.
    int Order() const override { return -10; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine FadeIn(float waitTime);
    Routine SwapPanes(float duration);
    void PlacePanes(float swapped);

    std::shared_ptr<SongData> defaultSongData;
    AudioClip clearBGM, failBGM, bigTickSFX;
    Ref<GradePane> gradePane;
    Ref<LootPane> lootPane;
    Ref<Object> restartButton;
    Ref<Image> evalFade;
    bool activatedAd = false;  ///< An advert stands between the panes; its end turns the page.

    Ref<AudioSource> music;
    bool followsPlay = false;  ///< The state of a song has not been reset since it was played.
    PlayResult result;
    Page page = Page::Grade;
};

}  // namespace vf
