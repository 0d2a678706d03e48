#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"

namespace vf {

class AudioSource;
class DifficultyRow;
class HelpOverlay;
class Image;
class ModeRow;
class OptionsManager;
class OutfitPane;
class PlaySetup;
class RecordPane;
class SongPreview;
class SongWheel;
struct HelpTopic;

/// The free-play screen. The scene's controls call it; it decides whether they may act, and passes the work on to the
/// wheel, the panes, the play set-up and the help.
class FancySongSelect final : public Component {
public:
    static void Describe(Schema<FancySongSelect>& s);

    // Song, difficulty and mode

    /// `buttonData` is the name of a wheel entry.
    void TapSong(std::string_view buttonData);
    /// Hands the highlighted song to `GameState`, and previews it.
    void ChooseSongData();
    void TapDiffButton(int newDifficulty);
    void ChangeDifficulty(int newDifficulty);
    void setGameMode(const std::string& newMode);
    /// 0 for a playable song, 2 for one that waits for the story.
    static int lockStatus(std::string_view songCode);

    void updateDifficultyButtonVisuals();
    void updateButtons();
    void updateModeButtons();
    /// Works out the outfit's stats for this chart, and shows them.
    void updateOutfitStats();
    void updateWardrobeVisuals();

    // Into play (fancy_song_select_play.cpp)

    void processPlay();
    void toggleFPopup();
    void confirmF();
    void confirmPlay();
    void togglePracticePopup();
    void setPracticeVerse(int pVerse);
    void toggleBoostPopup();
    void setBoost(int newBoost);
    void updateBoostDisplay();
    void activateChallengePopup();
    void setChallenge(int buttonID);
    void togglePlayPopup();
    void checkBox(std::string_view boxName);
    void uncheckBox(std::string_view boxName);
    void updatePlayPopupNumbers();
    void hideNoCoinzPopup();
    void GoToNextScene(const std::string& sceneName);

    // Help, popups and exits (fancy_song_select_buttons.cpp)

    void toggleHelpMode();
    void createHelpPopup(Vec2 popupPosition, Vec2 popupDimensions, int corner, int textIndex, bool styleUnlock);
    void hideHelpPopup();
    void helpDifficulty();
    void helpAngel();
    void helpOptions();
    void helpGamemode();
    void helpStats();
    void helpTitle();
    void toggleAngelPopup();
    void toggleLeaderboardPopup();
    /// Only ever closes it, for good: with no store to review the game in, nothing opens it.
    void toggleReviewPopup();
    void folderButton();
    void outfitButton();
    void storyButton();
    /// The big tick marks actions, the small one selecting and closing.
    void bigTick() { Tick(bigTickSFX); }
    void smallTick() { Tick(smallTickSFX); }

private:
    /// Before the widgets, which read the save and the wardrobe that it loads.
    int Order() const override { return -10; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void FillWheel();
    Routine FadeIn(float waitTime);
    void OfferAngelAfterFailures();
    void TakeUpReviewRequest();
    bool IsWheelBlocked() const;
    void Glow();

    void Explain(const HelpTopic& topic);
    void Leave(const std::string& sceneName);
    void Tick(const AudioClip& clip);

    Ref<SongWheel> songWheel;
    Ref<SongPreview> preview;
    Ref<DifficultyRow> difficulties;
    Ref<RecordPane> recordPane;
    Ref<OutfitPane> outfitPane;
    Ref<ModeRow> modes;
    Ref<PlaySetup> playSetup;
    Ref<HelpOverlay> helpOverlay;
    Ref<OptionsManager> optionsManager;

    /// While one of them is shown the wheel ignores touches.
    std::vector<Ref<Object>> popups;
    Ref<Object> leaderboardPopup, reviewPopup, railroadDiffPopup;
    Event<> onLeaderboardOpened, onLeaderboardClosed;
    /// The white in which a practice run ended.
    Ref<Image> tutorialFade;
    /// Shows the story's lock instead of its label while the song cannot be played.
    Ref<Object> playButton;
    Ref<AudioSource> sfx;
    AudioClip bigTickSFX, smallTickSFX;

    /// There is a song, and the story does not lock it.
    bool canPlay = false;
    int loadedCount = 0;  ///< Of the wardrobe, when the outfit was last shown.
};

}  // namespace vf
