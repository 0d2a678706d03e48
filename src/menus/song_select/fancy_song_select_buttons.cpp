/*
 * Answers the buttons that explain something, open a popup or leave the free-play screen. In help
 * mode the leaderboard, folder, outfit and story buttons explain themselves instead of acting.
 * Explanations go through Explain and exits through Leave, which add the fitting tick. What the
 * player has been shown or asked is written to the save at once.
 */
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/song_select/fancy_song_select.h"
#include "menus/song_select/help_overlay.h"
#include "menus/song_select/panes/mode_row.h"
#include "platform/audio/audio_source.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

void MarkAngelExplained() {
    // exchange returns the old flag, so the save is written the first time only.
    if (!std::exchange(SaveManager::save.RailroadAngel, true)) SaveManager::SaveData();
}

}  // namespace

void FancySongSelect::toggleHelpMode() {
    helpOverlay->ToggleMode();
    // Closed whether help mode goes on or off, without a tick.
    modes->angelPopup->SetActive(false);
}

void FancySongSelect::createHelpPopup(Vec2 popupPosition, Vec2 popupDimensions, int corner, int textIndex,
                                      bool styleUnlock) {
    Explain({popupPosition, popupDimensions, Corner{corner}, textIndex, styleUnlock});
}

void FancySongSelect::hideHelpPopup() {
    smallTick();
    helpOverlay->HideBubble();
}

void FancySongSelect::helpDifficulty() { Explain(help::kDifficulty); }
void FancySongSelect::helpOptions() { Explain(help::kOptions); }
void FancySongSelect::helpStats() { Explain(help::kStats); }
void FancySongSelect::helpTitle() { Explain(help::kTitle); }

void FancySongSelect::helpAngel() {
    Explain(help::kAngel);
    // Reading the help counts as the explanation, so setGameMode will not open the angel popup on
    // its own afterwards.
    MarkAngelExplained();
}

void FancySongSelect::helpGamemode() {
    // During an event the button does nothing, not even a tick.
    if (!GameState::SelectedEvent) Explain(help::kModes);
}

void FancySongSelect::toggleAngelPopup() {
    const bool opening = !modes->angelPopup->IsActive();
    modes->angelPopup->SetActive(opening);
    MarkAngelExplained();
    // Only closing ticks here; setGameMode, which may open the popup, makes its own big tick.
    if (!opening) smallTick();
}

void FancySongSelect::toggleLeaderboardPopup() {
    if (SceneChange::BlocksInput()) return;
    if (helpOverlay->helpMode) return Explain(help::kLeaderboard);
    const bool opening = !leaderboardPopup->IsActive();
    leaderboardPopup->SetActive(opening);
    if (opening) bigTick();
    // Listeners are told after SetActive, so they find the popup already in its new state.
    opening ? onLeaderboardOpened() : onLeaderboardClosed();
}

void FancySongSelect::toggleReviewPopup() {
    if (!reviewPopup->IsActive()) return;
    // The answer is saved before the popup goes, and TakeUpReviewRequest then ignores further
    // requests.
    SaveManager::save.askedForReview = true;
    SaveManager::SaveData();
    reviewPopup->SetActive(false);
}

void FancySongSelect::folderButton() { helpOverlay->helpMode ? Explain(help::kFolder) : Leave("FolderSelect"); }

void FancySongSelect::outfitButton() {
    if (helpOverlay->helpMode) return Explain(help::kWardrobe);
    // At 0 the wardrobe is still closed, and the button says so instead of leaving; any other
    // value lets the player in.
    SaveManager::save.RailroadOutfit == 0 ? Explain(help::kClosedWardrobe) : Leave("OutfitSelect");
}

void FancySongSelect::storyButton() { helpOverlay->helpMode ? Explain(help::kStory) : Leave("ExampleStorySelect"); }

void FancySongSelect::Explain(const HelpTopic& topic) {
    smallTick();
    helpOverlay->ToggleBubble(topic);
}

void FancySongSelect::Leave(const std::string& sceneName) {
    // Ticks before leaving, because Tick is silent while SceneChange blocks input.
    bigTick();
    GoToNextScene(sceneName);
}

void FancySongSelect::Tick(const AudioClip& clip) {
    if (!SceneChange::BlocksInput()) sfx->PlayOneShot(clip, GameState::SFXGain());
}

}  // namespace vf
