/*
 * Passes the controls for play, practice, boosts, challenges and coins on to PlaySetup, mostly
 * after checking that no scene change blocks input and, where a run would start, that canPlay
 * holds. A run begins in processPlay; when the set-up reports that it is ready, GoToNextScene is
 * called with "RhythmGame". The other exits of the screen pass through GoToNextScene too.
 */
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/challenges/challenge_popup.h"
#include "menus/song_select/fancy_song_select.h"
#include "menus/song_select/help_overlay.h"
#include "menus/song_select/play/boost_picker.h"
#include "menus/song_select/play/play_setup.h"
#include "menus/song_select/play/practice_popup.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void FancySongSelect::processPlay() {
    if (SceneChange::BlocksInput() || helpOverlay->helpMode) return;
    helpOverlay->HideBubble();
    // A warning that has not been accepted ends the attempt here, before the tick; confirmF
    // accepts it and runs the whole method again.
    if (!playSetup->PassFWarning()) return;
    bigTick();
    // Drops what an earlier attempt had set up before a new one begins. This happens for a locked
    // song too, which ticks but does not begin.
    playSetup->Clear();
    if (canPlay) playSetup->Begin();
}

void FancySongSelect::toggleFPopup() { playSetup->ToggleFWarning(); }

void FancySongSelect::confirmF() {
    playSetup->AcceptFWarning();
    processPlay();
}

void FancySongSelect::confirmPlay() {
    if (canPlay && !SceneChange::BlocksInput()) playSetup->Confirm();
}

void FancySongSelect::togglePracticePopup() {
    // canPlay also vouches for the dereference, as it is true only with a song chosen.
    if (canPlay && !SceneChange::BlocksInput()) playSetup->practicePopup->Toggle(*GameState::CurrentSongData);
}

void FancySongSelect::setPracticeVerse(int pVerse) {
    if (!SceneChange::BlocksInput()) playSetup->practicePopup->Choose(pVerse);
}

void FancySongSelect::toggleBoostPopup() {
    if (!SceneChange::BlocksInput()) playSetup->boosts->TogglePopup();
}

void FancySongSelect::setBoost(int newBoost) {
    playSetup->boosts->Choose(newBoost);
    // The choice is made from the open popup, so toggling closes it.
    toggleBoostPopup();
}

void FancySongSelect::updateBoostDisplay() { playSetup->boosts->updateBoostDisplay(); }

void FancySongSelect::activateChallengePopup() {
    if (!SceneChange::BlocksInput()) playSetup->challengePopup->Open();
}

void FancySongSelect::setChallenge(int buttonID) {
    if (canPlay && !SceneChange::BlocksInput()) playSetup->ChooseChallenge(buttonID);
}

void FancySongSelect::togglePlayPopup() {
    // The condition is handed over instead of ending the call, so PlaySetup hears of the press
    // even when play is not possible.
    if (!SceneChange::BlocksInput()) playSetup->ToggleCoinPopup(canPlay && !helpOverlay->helpMode);
}

void FancySongSelect::checkBox(std::string_view boxName) {
    // Check returns the selection, which is kept in playSetup because updatePlayPopupNumbers shows
    // its counts from there.
    if (!SceneChange::BlocksInput()) playSetup->selectedCoinz = playSetup->playPopup->Check(boxName);
}

void FancySongSelect::uncheckBox(std::string_view boxName) {
    if (!SceneChange::BlocksInput()) playSetup->playPopup->Uncheck(boxName);
}

void FancySongSelect::updatePlayPopupNumbers() { playSetup->playPopup->ShowCounts(playSetup->selectedCoinz); }

void FancySongSelect::hideNoCoinzPopup() {
    smallTick();
    playSetup->noCoinzPopup->SetActive(false);
}

void FancySongSelect::GoToNextScene(const std::string& sceneName) {
    const bool intoPlay = sceneName == "RhythmGame";
    // A locked song bars only the way into play; the other scenes stay within reach.
    if (SceneChange::BlocksInput() || (intoPlay && !canPlay)) return;
    if (intoPlay) {
        SaveManager::save.rerollAreaScript = true;
        // The wardrobe is saved before the change begins, so the outfit taken into play is stored.
        Wardrobe::saveWardrobeData();
    } else {
        // ChooseSongData sets this flag when the wheel stands on the tutorial; leaving for another
        // menu must not carry it along.
        GameState::Tutorial = false;
    }
    SceneChange::Begin(sceneName, {.titleCard = intoPlay});
}

}  // namespace vf
