/*
 * Registers under fixed names what scripts can reach on the song select screen: its own members as
 * fields, values held by its parts as properties, and its methods as operations. Apart from
 * sceneTransition, which asks SceneChange, the properties go through the screen to the part that
 * owns the value at the moment of access, so no copy can go stale. Some of them can only be read,
 * while those made by Forward can be written too. Describe itself touches no screen and only fills
 * the schema that it is given.
 */
#include <string>
#include <utility>

#include "core/gates/scene_change.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/challenges/challenge_popup.h"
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
namespace {

/// Lets scripts read and set, on the screen itself, a field of one of its parts.
void Forward(Schema<FancySongSelect>& s, std::string name, auto addressIn) {
    // addressIn runs again on each read and write, so no address is kept and a part that has since
    // been replaced is followed. The lambdas copy addressIn because they are used after this call
    // has returned. A write lands straight in the part's field: setting currentScroll on the
    // screen changes songWheel->currentScroll, and no method of the wheel runs that could check
    // the value or react to it.
    s.Property(
        std::move(name), [=](FancySongSelect& self) { return *addressIn(self); },
        [=](FancySongSelect& self, auto value) { *addressIn(self) = value; });
}

}  // namespace

void FancySongSelect::Describe(Schema<FancySongSelect>& s) {
    // The properties further down reach through songWheel, preview, playSetup and helpOverlay, so
    // these references must be filled in before a script uses them. The string is separate from
    // the C++ name: a member can be renamed as long as its string stays.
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
    s.Field("reviewPopup", &FancySongSelect::reviewPopup);
    s.Field("railroadDiffPopup", &FancySongSelect::railroadDiffPopup);
    s.Field("onLeaderboardOpened", &FancySongSelect::onLeaderboardOpened);
    s.Field("onLeaderboardClosed", &FancySongSelect::onLeaderboardClosed);
    s.Field("tutorialFade", &FancySongSelect::tutorialFade);
    s.Field("playButton", &FancySongSelect::playButton);
    s.Field("sfx", &FancySongSelect::sfx);
    s.Field("bigTickSFX", &FancySongSelect::bigTickSFX);
    s.Field("smallTickSFX", &FancySongSelect::smallTickSFX);
    s.Field("canPlay", &FancySongSelect::canPlay);

    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    using Self = FancySongSelect;
    // From here down to curHelpID a getter is passed and no setter, so scripts can look at these
    // values but not assign them through the screen.
    s.Property("songData", [](Self& self) { return self.songWheel->Songs(); });
    s.Property("selectedSongIndex", [](Self& self) { return self.songWheel->ChosenIndex(); });
    s.Property("selectedButtonIndex", [](Self& self) { return self.songWheel->ChosenSlot(); });
    s.Property("moveID", [](Self& self) { return self.songWheel->Finger(); });
    s.Property("beingFlicked", [](Self& self) { return self.songWheel->beingFlicked; });
    s.Property("startupFailsafe", [](Self& self) { return self.songWheel->startupFailsafe; });
    // This goes two parts deep, so both playSetup and its challengePopup have to be there when it
    // is read.
    s.Property("generatedChallenges", [](Self& self) { return self.playSetup->challengePopup->generatedChallenges; });
    // HelpOverlay changes helpMode and curHelpID together with the objects that it shows or hides.
    // A bare write from outside would break that pairing, for example by leaving a bubble on
    // screen while curHelpID says that there is none.
    s.Property("helpMode", [](Self& self) { return self.helpOverlay->helpMode; });
    s.Property("curHelpID", [](Self& self) { return self.helpOverlay->curHelpID; });
    Forward(s, "currentScroll", [](Self& self) { return &self.songWheel->currentScroll; });
    Forward(s, "targetScroll", [](Self& self) { return &self.songWheel->targetScroll; });
    Forward(s, "timeElapsed", [](Self& self) { return &self.preview->timeElapsed; });
    // A write here bypasses BoostPicker::Select, so the level is not limited to the coinz or to
    // the range on offer, and the picture stays as it was until BoostPicker::updateBoostDisplay
    // runs. That method looks the level up with at(), which throws for a level outside 0 to
    // kBoostLevels - 1.
    Forward(s, "selectedBoost", [](Self& self) { return &self.playSetup->boosts->selectedBoost; });
    Forward(s, "selectedCoinz", [](Self& self) { return &self.playSetup->selectedCoinz; });
    Forward(s, "fConfirmed", [](Self& self) { return &self.playSetup->fConfirmed; });

    // Each of these lines needs its method name to mean a single function. Once a method gets an
    // overload, its line needs a cast to pick one.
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
    s.Operation("toggleReviewPopup", &FancySongSelect::toggleReviewPopup);
    // There is no store to ask.
    s.Operation("requestReview", [] {});
    s.Operation("folderButton", &FancySongSelect::folderButton);
    s.Operation("outfitButton", &FancySongSelect::outfitButton);
    s.Operation("storyButton", &FancySongSelect::storyButton);
    s.Operation("bigTick", &FancySongSelect::bigTick);
    s.Operation("smallTick", &FancySongSelect::smallTick);
    // Bound as a plain function, not as a method that is called on the screen.
    s.Operation("GetDifficultyRatingText", &GetDifficultyRatingText);
}

}  // namespace vf
