/*
 * Draws the main view of the wardrobe screen and handles the buttons that act on the outfit in
 * use. Each action changes the Wardrobe's state first and then calls updateVisuals, which reads
 * everything afresh from there, from GameState and from the save. No copy of the outfit is kept
 * here, so a change made without that call stays unseen until the next redraw.
 */
#include <algorithm>
#include <iterator>
#include <string_view>

#include <fmt/core.h>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/wardrobe_screen/outfit_texts.h"
#include "progress/wardrobe_screen/stat_polygon.h"
#include "progress/widgets/badges.h"
#include "progress/widgets/exp_bar.h"
#include "progress/widgets/outfit_art.h"

namespace vf {
namespace {

constexpr float kPolygonSeconds = 0.5f;

/// Zadadu's turn is passed over while he is away from the story, whose outfits the wardrobe no longer offers.
std::string_view NextCharacter(std::string_view character, MetaStatus onStage) {
    constexpr std::string_view kCycle[] = {"Grace", "Sera", "Zadadu", "Hakuno"};
    const auto from = std::ranges::find(kCycle, character);
    // The last character, and a name that is not in the cycle, both lead back to the first.
    const std::string_view next = from < std::end(kCycle) - 1 ? *(from + 1) : kCycle[0];
    // From Sera under HITORI the next would be Zadadu, so the step is taken once more and gives
    // Hakuno. That second step cannot land on Zadadu again, so the recursion ends there.
    return next == "Zadadu" && onStage == MetaStatus::HITORI ? NextCharacter(next, onStage) : next;
}

}  // namespace

void formatEXPBar(const Object& expBar, const Outfit& outfit) {
    expBar.Get<Label>("LevelLabel")->SetText("LV." + FormatNumber(outfit.level, "00"));
    // Tokens count from 1, as in the template's object names: two ignitions turn tokens 1 and 2
    // gold and leave the rest empty.
    for (int token = 1; token <= Outfit::kMaxIgnitions; ++token) {
        expBar.Get<Image>(fmt::format("IgnitionToken{}", token))->sprite =
            StarSprite(outfit.ignitions >= token ? Star::GOLD : Star::NONE);
    }
    expBar.Get<EXPBar>("EXPFill")->setFillRatio(outfit.toNextLevel());
}

// Safe to call repeatedly, as it only derives the display from current state. OnUpdate also calls
// it when the wardrobe has been loaded anew.
void OutfitScene::updateVisuals() {
    const Outfit& outfit = Wardrobe::Outfit();
    const bool crossdressing = Wardrobe::Crossdressing();
    // Only with neither a story battle nor an event is the outfit the player's own to pick.
    const bool choosable = !GameState::StoryBattle && !GameState::SelectedEvent;
    view.changeButton->SetActive(choosable);
    // A story battle or an event dresses the player; the cycles would change, unseen, the choice kept behind it.
    view.nextOutfitButton->SetActive(choosable);
    view.nextCharacterButton->SetActive(choosable);
    view.upgradeButton->SetActive(true);
    view.ignitionButton->SetActive(outfit.capped());
    // The hint that points at the ignition goes with its button.
    if (!outfit.capped()) railroadOutfitPopup2->SetActive(false);
    view.newUpgradePop->SetActive(outfit.canLevel("PW"));
    view.artSwapButton->SetActive(HasSecondArt(outfit));
    view.artistName->SetText(ArtOf(outfit, crossdressing).artist);

    ShowRanks(*view.ranks, outfit);
    view.characterPWText->SetText(FormatNumber(ShownPW(outfit, crossdressing), "000"));
    formatEXPBar(*view.outfitEXPBar, outfit);
    view.quadragon->UpdateQuadragon(outfit, LookIndex(outfit, crossdressing), kPolygonSeconds);

    const OutfitTexts texts = TextsOf(outfit, crossdressing, SaveManager::save.metaStatus);
    view.outfitDesc->SetKey(texts.description);
    view.passiveHeader->SetKey(texts.passiveName);
    view.passiveDesc->SetKey(texts.passive);
    view.burstHeader->SetKey(texts.burstName);
    view.burstDesc->SetKey(texts.burst);
}

void OutfitScene::swapArt() {
    // A reference into the outfit itself, so the choice of art stays with that outfit.
    int& artID = Wardrobe::Outfit().artID;
    artID = artID == 0 ? 1 : 0;
    updateVisuals();
}

void OutfitScene::cycleCharacter() {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::changeCharacter(NextCharacter(Wardrobe::Outfit().character, SaveManager::save.metaStatus));
    updateVisuals();
}

void OutfitScene::cycleOutfit() {
    if (SceneChange::BlocksInput()) return;
    // The cycle passes over what the selection would not offer, so that a locked outfit is never worn.
    for (int tries = Wardrobe::Size(); tries > 0; --tries) {
        Wardrobe::cycleOutfit();
        if (CanWear(Wardrobe::Character(), Wardrobe::Outfit())) break;
    }
    updateVisuals();
}

void OutfitScene::gainEXP() { Grant(10000, 44); }

void OutfitScene::gainEXPSmall() { Grant(100, 4); }

void OutfitScene::Grant(int exp, int materials) {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::Outfit().gainEXP(exp);
    // The materials are of the kind that the outfit's own ignition asks for, which is read after
    // the EXP has been added.
    Wardrobe::addDrops({{Wardrobe::Outfit().getIgnitionMats(), materials}});
    updateVisuals();
}

void OutfitScene::resetAll() {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::wipeInventory();
    Wardrobe::resetOutfitLevels();
    updateVisuals();
}

}  // namespace vf
