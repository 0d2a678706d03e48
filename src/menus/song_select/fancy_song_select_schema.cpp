#include "core/gates/scene_change.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/options/options_manager.h"
#include "menus/song_select/fancy_song_select.h"
#include "menus/song_select/help_overlay.h"
#include "menus/song_select/panes/mode_row.h"
#include "menus/song_select/panes/outfit_pane.h"
#include "menus/song_select/panes/record_pane.h"
#include "menus/song_select/play/boost_picker.h"
#include "menus/song_select/play/play_setup.h"
#include "menus/song_select/song_preview.h"
#include "menus/song_select/wheel/song_wheel.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {

void FancySongSelect::Describe(Schema<FancySongSelect>& s) {
    s.Field("songWheel", &FancySongSelect::songWheel);
    s.Field("preview", &FancySongSelect::preview);
    s.Field("difficulties", &FancySongSelect::difficulties);
    s.Field("recordPane", &FancySongSelect::recordPane);
    s.Field("outfitPane", &FancySongSelect::outfitPane);
    s.Field("modes", &FancySongSelect::modes);
    s.Field("playSetup", &FancySongSelect::playSetup);
    s.Field("helpOverlay", &FancySongSelect::helpOverlay);
    s.Field("optionsManager", &FancySongSelect::optionsManager);
    s.Field("popups", &FancySongSelect::popups);
    s.Field("leaderboardPopup", &FancySongSelect::leaderboardPopup);
    s.Field("railroadDiffPopup", &FancySongSelect::railroadDiffPopup);
    s.Field("onLeaderboardOpened", &FancySongSelect::onLeaderboardOpened);
    s.Field("onLeaderboardClosed", &FancySongSelect::onLeaderboardClosed);
    s.Field("tutorialFade", &FancySongSelect::tutorialFade);
    s.Field("sfx", &FancySongSelect::sfx);
    s.Field("bigTickSFX", &FancySongSelect::bigTickSFX);
    s.Field("smallTickSFX", &FancySongSelect::smallTickSFX);
    s.Field("canPlay", &FancySongSelect::canPlay);

    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Property("selectedSongIndex", [](FancySongSelect& screen) { return screen.songWheel->ChosenIndex(); });
    s.Property("selectedBoost", [](FancySongSelect& screen) { return screen.playSetup->boosts->selectedBoost; });
    s.Property("selectedCoinz", [](FancySongSelect& screen) { return screen.playSetup->selectedCoinz; });
    s.Property("helpMode", [](FancySongSelect& screen) { return screen.helpOverlay->helpMode; });
    s.Property("curHelpID", [](FancySongSelect& screen) { return screen.helpOverlay->curHelpID; });

    s.Operation("TapSong", &FancySongSelect::TapSong);
    s.Operation("ChooseSongData", &FancySongSelect::ChooseSongData);
    s.Operation("TapDiffButton", &FancySongSelect::TapDiffButton);
    s.Operation("ChangeDifficulty", &FancySongSelect::ChangeDifficulty);
    s.Operation("setGameMode", &FancySongSelect::setGameMode);
    s.Operation("lockStatus", &FancySongSelect::lockStatus);
    s.Operation("updateDifficultyButtonVisuals", &FancySongSelect::updateDifficultyButtonVisuals);
    s.Operation("updateButtons", &FancySongSelect::updateButtons);
    s.Operation("updateModeButtons", &FancySongSelect::updateModeButtons);
    s.Operation("updateOutfitStats", &FancySongSelect::updateOutfitStats);
    s.Operation("updateWardrobeVisuals", &FancySongSelect::updateWardrobeVisuals);
    s.Operation("processPlay", &FancySongSelect::processPlay);
    s.Operation("toggleFPopup", &FancySongSelect::toggleFPopup);
    s.Operation("confirmF", &FancySongSelect::confirmF);
    s.Operation("confirmPlay", &FancySongSelect::confirmPlay);
    s.Operation("togglePracticePopup", &FancySongSelect::togglePracticePopup);
    s.Operation("setPracticeVerse", &FancySongSelect::setPracticeVerse);
    s.Operation("toggleBoostPopup", &FancySongSelect::toggleBoostPopup);
    s.Operation("setBoost", &FancySongSelect::setBoost);
    s.Operation("updateBoostDisplay", &FancySongSelect::updateBoostDisplay);
    s.Operation("activateChallengePopup", &FancySongSelect::activateChallengePopup);
    s.Operation("setChallenge", &FancySongSelect::setChallenge);
    s.Operation("togglePlayPopup", &FancySongSelect::togglePlayPopup);
    s.Operation("checkBox", &FancySongSelect::checkBox);
    s.Operation("uncheckBox", &FancySongSelect::uncheckBox);
    s.Operation("updatePlayPopupNumbers", &FancySongSelect::updatePlayPopupNumbers);
    s.Operation("hideNoCoinzPopup", &FancySongSelect::hideNoCoinzPopup);
    s.Operation("GoToNextScene", &FancySongSelect::GoToNextScene);
    s.Operation("toggleHelpMode", &FancySongSelect::toggleHelpMode);
    s.Operation("createHelpPopup", &FancySongSelect::createHelpPopup);
    s.Operation("hideHelpPopup", &FancySongSelect::hideHelpPopup);
    s.Operation("helpDifficulty", &FancySongSelect::helpDifficulty);
    s.Operation("helpAngel", &FancySongSelect::helpAngel);
    s.Operation("helpOptions", &FancySongSelect::helpOptions);
    s.Operation("helpGamemode", &FancySongSelect::helpGamemode);
    s.Operation("helpStats", &FancySongSelect::helpStats);
    s.Operation("helpTitle", &FancySongSelect::helpTitle);
    s.Operation("toggleAngelPopup", &FancySongSelect::toggleAngelPopup);
    s.Operation("toggleLeaderboardPopup", &FancySongSelect::toggleLeaderboardPopup);
    s.Operation("folderButton", &FancySongSelect::folderButton);
    s.Operation("outfitButton", &FancySongSelect::outfitButton);
    s.Operation("storyButton", &FancySongSelect::storyButton);
    s.Operation("bigTick", &FancySongSelect::bigTick);
    s.Operation("smallTick", &FancySongSelect::smallTick);
    s.Operation("GetDifficultyRatingText", &GetDifficultyRatingText);
}

}  // namespace vf
