/*
 * Registers the story battle screen's fields and operations with its schema, each under a text
 * name. The fields come first, then one property that is read from elsewhere, then the operations.
 * The class header only forward-declares the widget types, so their own headers are included here.
 */
#include "core/gates/scene_change.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/battle_setup/stat_ranks.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "story/story_battle_select.h"

namespace vf {

// A static member, so that it can take the addresses of the private fields. The names are plain
// strings: renaming a member leaves its string as it was, and the compiler does not compare the
// two.
void StoryBattleSelect::Describe(Schema<StoryBattleSelect>& s) {
    using Self = StoryBattleSelect;
    s.Field("bigTickSFX", &Self::bigTickSFX);
    s.Field("smallTickSFX", &Self::smallTickSFX);
    s.Field("shatterSFX", &Self::shatterSFX);
    s.Field("uiElements", &Self::uiElements);
    s.Field("songNameText", &Self::songNameText);
    s.Field("songArtistText", &Self::songArtistText);
    s.Field("characterPWText", &Self::characterPWText);
    s.Field("outfitNameText", &Self::outfitNameText);
    s.Field("bossImage", &Self::bossImage);
    s.Field("characterImage", &Self::characterImage);
    s.Field("difficultyButtons", &Self::difficultyButtons);
    s.Field("statRanks", &Self::statRanks);
    s.Field("wardrobeButton", &Self::wardrobeButton);
    s.Field("angelButton", &Self::angelButton);
    s.Field("angelButtonOn", &Self::angelButtonOn);
    s.Field("angelButtonOff", &Self::angelButtonOff);
    s.Field("angelPopup", &Self::angelPopup);
    s.Field("cancelPopup", &Self::cancelPopup);
    s.Field("fPopup", &Self::fPopup);
    s.Field("playPopup", &Self::playPopup);
    s.Field("flashImage", &Self::flashImage);
    s.Field("bossVerix", &Self::bossVerix);
    s.Field("verixSprites", &Self::verixSprites);
    s.Field("selectedCoinz", &Self::selectedCoinz);
    s.Field("fConfirmed", &Self::fConfirmed);
    s.Field("curRotation", &Self::curRotation);
    s.Field("rotationSpeed", &Self::rotationSpeed);
    // Counted by the frame, unlike `rotationSpeed`, which counts by the second: at -0.025 the glow
    // takes 40 frames to fall by 1, while 360 degrees a second turn the emblem once a second.
    s.Field("alphaRate", &Self::alphaRate);
    // Bound to SceneChange, as the class holds no flag of its own that would have to be kept in
    // step.
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    // An overload added to one of these members would make its `&Self::` address ambiguous.
    s.Operation("initSong", &Self::initSong);
    s.Operation("TapDiffButton", &Self::TapDiffButton);
    s.Operation("ChangeDifficulty", &Self::ChangeDifficulty);
    s.Operation("toggleAngelMode", &Self::toggleAngelMode);
    s.Operation("toggleAngelPopup", &Self::toggleAngelPopup);
    s.Operation("processPlay", &Self::processPlay);
    s.Operation("toggleFPopup", &Self::toggleFPopup);
    s.Operation("confirmF", &Self::confirmF);
    s.Operation("togglePlayPopup", &Self::togglePlayPopup);
    s.Operation("checkBox", &Self::checkBox);
    s.Operation("uncheckBox", &Self::uncheckBox);
    s.Operation("confirmPlay", &Self::confirmPlay);
    s.Operation("GoToNextScene", &Self::GoToNextScene);
    s.Operation("backOut", &Self::backOut);
    s.Operation("toggleCancelPopup", &Self::toggleCancelPopup);
    s.Operation("cancelStory", &Self::cancelStory);
    s.Operation("updateOutfitStats", &Self::updateOutfitStats);
    s.Operation("updateWardrobeVisuals", &Self::updateWardrobeVisuals);
    s.Operation("updateButtons", &Self::updateButtons);
    s.Operation("updateAngelButton", &Self::updateAngelButton);
    s.Operation("updateDifficultyButtonVisuals", &Self::updateDifficultyButtonVisuals);
    s.Operation("updatePlayPopupNumbers", &Self::updatePlayPopupNumbers);
    // Stands without `Self::`, as the class declares no such function.
    s.Operation("GetDifficultyRatingText", &GetDifficultyRatingText);
    s.Operation("bigTick", &Self::bigTick);
    s.Operation("smallTick", &Self::smallTick);
}

}  // namespace vf
