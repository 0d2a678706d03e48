/*
 * Runs the screen on which the player prepares a story battle. `initSong` fills and shows it, and
 * `ChangeDifficulty` is the one path by which chart, stats, buttons and angel mode follow a new
 * difficulty. Play goes from `processPlay`, which may first ask about an F rank, to `confirmPlay`,
 * which pays and sets the rewards, and on to `GoToNextScene`. The state lives largely in
 * `GameState` and the save, and most handlers do nothing while a scene change blocks input.
 */
#include "story/story_battle_select.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/chart/chart.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/battle_setup/stat_ranks.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/story_mode.h"

namespace vf {
namespace {

constexpr float kSpinDegreesPerBPM = 1.5f;
constexpr float kFlashFadePerSecond = 0.75f;
constexpr float kFlashBlocksAbove = 0.5f;
constexpr float kBrightestGlow = 0.5f;

/// The share of the usual EXP and drops that a story battle earns.
constexpr float kRewardFactor = 0.75f;

void Flip(Object& popup) { popup.SetActive(!popup.IsActive()); }

/// The first-time guidance opens it.
bool IsWardrobeOpen() { return SaveManager::save.RailroadOutfit != 0; }

}  // namespace

// Hidden until `initSong` has a song to show.
void StoryBattleSelect::OnWake() { ShowElements(false); }

void StoryBattleSelect::ShowElements(bool on) {
    // BACK stays hidden during the final chapter even when the rest is shown.
    for (const Ref<Object>& element : uiElements)
        element->SetActive(on && !(element->name == "BACK" && IsFinalChapterRunning()));
}

void StoryBattleSelect::initSong() {
    const Song& song = *GameState::CurrentSong;
    updateDifficultyButtonVisuals();
    // Sets the current chart, which the rotation speed below is taken from.
    ChangeDifficulty(static_cast<int>(Difficulty::EASY));
    songNameText->SetText(song.title);
    songArtistText->SetText(song.artist);
    // The boss turns with the song's first tempo: 120 gives 180 degrees a second. `at(0)` throws
    // for a chart without a tempo.
    rotationSpeed = GameState::CurrentChart->bpms.at(0).fBPM * kSpinDegreesPerBPM;
    wardrobeButton->interactable = IsWardrobeOpen();

    ShowElements(true);
    Audio::PlayEffect(shatterSFX);
    flashImage->color = kWhite;

    // The same song has been failed again and again.
    if (!GameState::IsAngelMode() && GameState::AngelChain > 1) {
        toggleAngelPopup();
        // Starts the count over, so the popup isn't offered again until the count has passed 1
        // once more.
        GameState::AngelChain = 0;
    }
}

void StoryBattleSelect::OnUpdate() {
    curRotation += Time::Delta() * rotationSpeed;
    bossVerix->Owner().SetLocalRotation(curRotation);

    // From full alpha the flash fades out in four thirds of a second. Its control stays enabled
    // for the first two thirds, until the alpha falls below 0.5.
    flashImage->SetAlpha(MoveTowards(flashImage->color.a, 0, kFlashFadePerSecond * Time::Delta()));
    flashImage->Get<Control>()->SetEnabled(flashImage->color.a >= kFlashBlocksAbove);

    if (const Ref<Image> glow = difficultyButtons->selected) {
        // The sign is set by the limit that was passed, not flipped. An alpha still beyond the
        // limit on the next frame keeps moving back instead of turning round again.
        if (glow->color.a > kBrightestGlow) alphaRate = -std::abs(alphaRate);
        if (glow->color.a < 0) alphaRate = std::abs(alphaRate);
        glow->SetAlpha(glow->color.a + alphaRate);
    }
}

void StoryBattleSelect::TapDiffButton(int newDifficulty) {
    if (SceneChange::BlocksInput()) return;
    bigTick();
    // Only a tap stores the preference; `initSong` starts on EASY without changing it.
    GameState::preferredDiff = newDifficulty;
    ChangeDifficulty(newDifficulty);
}

void StoryBattleSelect::ChangeDifficulty(int newDifficulty) {
    // Keeps the index inside `verixSprites` and the enum: -1 becomes 0, and `kDifficultyCount`
    // becomes the last difficulty.
    const int index = std::clamp(newDifficulty, 0, kDifficultyCount - 1);
    GameState::CurrentDifficulty = Difficulty{index};
    // Must come before `updateOutfitStats`, which works out the outfit's values from the current
    // chart.
    GameState::SetCurrentChart(GameState::CurrentSong->ChartFor(Difficulty{index}));
    bossVerix->sprite = verixSprites[index];
    updateOutfitStats();
    updateButtons();
    updateAngelButton();
}

void StoryBattleSelect::updateDifficultyButtonVisuals() { difficultyButtons->ShowCharts(*GameState::CurrentSong); }

void StoryBattleSelect::updateButtons() {
    difficultyButtons->ShowChoice(*GameState::CurrentSong, GameState::CurrentDifficulty);
    difficultyButtons->selected->SetAlpha(kBrightestGlow);
}

void StoryBattleSelect::updateOutfitStats() {
    Wardrobe::Outfit().calculateSongMods(*GameState::CurrentSongData, *GameState::CurrentChart);
    updateWardrobeVisuals();
}

void StoryBattleSelect::updateWardrobeVisuals() {
    const Outfit& outfit = Wardrobe::Outfit();
    characterPWText->SetText(FormatNumber(outfit.PW(), "00"));
    outfitNameText->SetText(outfit.name);
    characterImage->sprite = Sprite::Find("faces/" + Wardrobe::Character());
    statRanks->Show(outfit);
    // The first entry of the comma-separated list names the boss: "a,b" looks up "a". If no sprite
    // is found, the picture stays as it was.
    if (const Sprite boss = Sprite::Find(Split(GameState::CurrentSong->bannerfile, ',')[0])) bossImage->sprite = boss;
}

void StoryBattleSelect::updateAngelButton() {
    // Angel mode belongs to EASY. Moving to another difficulty hides the button, closes the popup
    // and puts the mode back to standard, so it can't be carried along unseen.
    const bool offered = GameState::CurrentDifficulty == Difficulty::EASY;
    angelButton->Owner().SetActive(offered);
    if (!offered) {
        if (GameState::IsAngelMode()) GameState::GameMode = "standard";
        angelPopup->SetActive(false);
    }
    angelButton->sprite = GameState::IsAngelMode() ? angelButtonOn : angelButtonOff;
}

void StoryBattleSelect::toggleAngelMode() {
    if (SceneChange::IsUnderWay()) return;
    GameState::GameMode = GameState::IsAngelMode() ? "standard" : "angel";
    // An open popup is closed by either switch. With it closed, turning the mode on opens it only
    // if the player has not seen it before.
    if (angelPopup->IsActive()) {
        angelPopup->SetActive(false);
    } else if (GameState::IsAngelMode() && !SaveManager::save.RailroadAngel) {
        toggleAngelPopup();
    }
    updateAngelButton();
    bigTick();
}

void StoryBattleSelect::toggleAngelPopup() {
    Flip(*angelPopup);
    // `exchange` sets the flag and returns its old value, so the save is written only the first
    // time.
    if (!std::exchange(SaveManager::save.RailroadAngel, true)) SaveManager::SaveData();
    if (!angelPopup->IsActive()) smallTick();
}

void StoryBattleSelect::processPlay() {
    if (SceneChange::BlocksInput()) return;
    // A confirmation counts for one attempt. With an F rank the first call opens the popup and
    // returns; `confirmF` sets the flag and calls again, and that call clears it and goes on.
    if (!std::exchange(fConfirmed, false) && HasRankF(Wardrobe::Outfit())) return toggleFPopup();
    bigTick();
    // This path skips the payment popup, so any earlier choice of coin is replaced and `Pay`
    // spends nothing.
    selectedCoinz = Payment::Free;
    GameState::PracticeVerse = -1;
    GameState::CurrentChallenge.reset();
    confirmPlay();
}

void StoryBattleSelect::toggleFPopup() { Flip(*fPopup); }

void StoryBattleSelect::confirmF() {
    fConfirmed = true;
    fPopup->SetActive(false);
    processPlay();
}

void StoryBattleSelect::togglePlayPopup() {
    if (SceneChange::BlocksInput()) return;
    if (playPopup->IsOpen()) return playPopup->Close();
    // The popup returns the payment it opens with, so `confirmPlay` has a choice even if no box is
    // touched.
    selectedCoinz = playPopup->Open();
}

void StoryBattleSelect::checkBox(const std::string& boxName) {
    if (!SceneChange::BlocksInput()) selectedCoinz = playPopup->Check(boxName);
}

void StoryBattleSelect::uncheckBox(const std::string& boxName) {
    if (!SceneChange::BlocksInput()) playPopup->Uncheck(boxName);
}

void StoryBattleSelect::updatePlayPopupNumbers() { playPopup->ShowCounts(selectedCoinz); }

// True when the chosen coin was spent or none is needed. Any other selection gives false.
bool StoryBattleSelect::Pay() const {
    if (selectedCoinz == Payment::Coinz) return Wardrobe::spendCoin();
    if (selectedCoinz == Payment::Gold) return Wardrobe::spendGoldCoin();
    return selectedCoinz == Payment::Free;
}

void StoryBattleSelect::confirmPlay() {
    if (SceneChange::BlocksInput()) return;
    // A failed payment closes the popup and stops here, before any reward setting or scene is
    // changed.
    if (!Pay()) return playPopup->Close();
    GameState::DropBoost = selectedCoinz == Payment::Gold;
    GameState::SpentCoinz = selectedCoinz != Payment::Free;
    GameState::CoinzEXPMod = GameState::CoinzDropMod = kRewardFactor;
    GameState::NumCoinzSpent = 0;
    GoToNextScene("RhythmGame");
}

void StoryBattleSelect::GoToNextScene(const std::string& sceneName) {
    // The wardrobe's lock is checked here as well as on its button, so other callers can't get
    // round it.
    if (SceneChange::BlocksInput() || (sceneName == "OutfitSelect" && !IsWardrobeOpen())) return;
    if (sceneName == "RhythmGame") {
        // Saved before the change begins, so the payment's scene and the flag for the area script
        // go together.
        SaveManager::save.rerollAreaScript = true;
        SaveManager::SaveData();
    }
    SceneChange::Begin(sceneName);
}

void StoryBattleSelect::backOut() {
    if (SceneChange::IsUnderWay()) return;
    // Going back starts no scene change here, so the screen has to hide its own elements before
    // the map's interface is shown.
    ShowElements(false);
    ReturnToHub();
    Novel::ShowUI(kMapUI);
    EndStoryBattle();
}

void StoryBattleSelect::toggleCancelPopup() { Flip(*cancelPopup); }

void StoryBattleSelect::cancelStory() {
    // Closed first, so the popup goes away even if `backOut` declines because a scene change is
    // under way.
    cancelPopup->SetActive(false);
    backOut();
}

void StoryBattleSelect::bigTick() const {
    // Silent once input is blocked, which is why `processPlay` ticks before it goes on to
    // `confirmPlay`.
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(bigTickSFX);
}

void StoryBattleSelect::smallTick() const {
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(smallTickSFX);
}

}  // namespace vf
