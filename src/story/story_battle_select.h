#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/play_enums.h"
#include "menus/coins/coin_popup.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Button;
class DifficultyRow;
class Image;
class Label;
class StatRanks;

/// The screen before a story battle, on which the player picks the difficulty and starts it, free of charge or for a
/// coin. It is hidden until `initSong`.
class StoryBattleSelect final : public Component {
public:
    static void Describe(Schema<StoryBattleSelect>& s);

    /// Fills and shows the screen for the current song.
    void initSong();

    void TapDiffButton(int newDifficulty);
    void ChangeDifficulty(int newDifficulty);
    void toggleAngelMode();
    void toggleAngelPopup();

    /// The play button. An outfit with a rank of F is warned of first.
    void processPlay();
    void toggleFPopup();
    void confirmF();

    void togglePlayPopup();
    void checkBox(const std::string& boxName);
    void uncheckBox(const std::string& boxName);
    /// Pays as chosen, and starts the battle.
    void confirmPlay();
    void GoToNextScene(const std::string& sceneName);

    /// Ends the battle and shows the map, from which the chapter can be resumed.
    void backOut();
    void toggleCancelPopup();
    void cancelStory();

    void updateOutfitStats();
    void updateWardrobeVisuals();
    void updateButtons();
    void updateAngelButton();
    void updateDifficultyButtonVisuals();
    void updatePlayPopupNumbers();

    void bigTick() const;
    void smallTick() const;

private:
    void OnWake() override;
    void OnUpdate() override;

    void ShowElements(bool on);
    bool Pay() const;

    AudioClip bigTickSFX, smallTickSFX, shatterSFX;
    /// The screen's parts. The one named "BACK" leaves it.
    std::vector<Ref<Object>> uiElements;
    Ref<Label> songNameText, songArtistText, characterPWText, outfitNameText;
    Ref<Image> bossImage, characterImage;
    Ref<DifficultyRow> difficultyButtons;
    Ref<StatRanks> statRanks;
    Ref<Button> wardrobeButton;
    Ref<Image> angelButton;
    Sprite angelButtonOn, angelButtonOff;
    Ref<Object> angelPopup, cancelPopup, fPopup;
    Ref<CoinPopup> playPopup;
    /// Its `Blocker` keeps the screen from being touched until it has half faded.
    Ref<Image> flashImage;
    Ref<Image> bossVerix;
    std::array<Sprite, kDifficultyCount> verixSprites;

    Payment selectedCoinz = Payment::None;
    bool fConfirmed = false;
    /// Of the emblem, in degrees and degrees a second.
    float curRotation = 0, rotationSpeed = 360;
    /// What the chosen difficulty's glow gains in a frame.
    float alphaRate = -0.025f;
};

}  // namespace vf
