/*
 * Runs the popup in which the player picks a character and then one of the outfits that character
 * can wear. Opening it copies the character from `Wardrobe` into `displayedCharacter`, which
 * decides the highlighted button, the outfits listed and whether each counts as borrowed. Picking
 * a character changes `Wardrobe` at once and rebuilds the list; picking an outfit stores it,
 * redraws the scene and closes the popup.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/wardrobe_screen/outfit_texts.h"
#include "progress/widgets/badges.h"
#include "progress/widgets/outfit_logo.h"

namespace vf {
namespace {

constexpr float kListingPitch = 95, kListMargin = 5;
constexpr float kUnchosenAlpha = 0.5f;

/// Hitori takes her brother's place in the row of characters, or joins its end when both are on stage.
const Vec2 kHitoriAlone{41, 274}, kHitoriBeside{147, 274};
constexpr float kLongRowShift = -26.5f;

Sprite FaceIn(const Outfit& outfit) {
    return Sprite::Find(fmt::format("faces/{}/{}", outfit.character, outfit.IsStageOutfit() ? "Stage" : outfit.name));
}

}  // namespace

bool CanWear(std::string_view character, const Outfit& outfit) {
    const MetaStatus onStage = SaveManager::save.metaStatus;
    if (!outfit.unlocked) return false;
    // Past this line the outfit belongs to someone else. Hitori alone on stage may borrow any
    // androgynous outfit, but otherwise only Zadadu's. Zadadu may borrow only Hitori's, and only
    // while both are on stage.
    if (outfit.character == character) return true;
    if (character == "Hitori") return onStage == MetaStatus::HITORI ? outfit.androgynous : outfit.character == "Zadadu";
    return character == "Zadadu" && onStage == MetaStatus::BOTH && outfit.character == "Hitori";
}

void OutfitScene::toggleSelectionPopup() {
    if (!Flip(*selectionPopup)) return;
    // The character is read afresh at each opening, before the two calls that depend on it.
    // Closing skips all of this.
    displayedCharacter = Wardrobe::Character();
    ArrangeCharacterButtons();
    updateSelectionPane();
}

void OutfitScene::ArrangeCharacterButtons() {
    const MetaStatus onStage = SaveManager::save.metaStatus;
    const bool both = onStage == MetaStatus::BOTH;
    selection.charButtonsPane->SetLocalPosition(Vec2(both ? kLongRowShift : 0, 0));
    selection.zadaduButton->SetActive(onStage != MetaStatus::HITORI);
    selection.hitoriButton->SetActive(onStage != MetaStatus::ZADADU);
    selection.hitoriButton->SetLocalPosition(both ? kHitoriBeside : kHitoriAlone);
}

void OutfitScene::updateSelectionPane() {
    // A button is matched by its object name, so the one for "Sera" has to be called "SeraButton"
    // to light up.
    for (const Object* button : selection.charButtonsPane->Children())
        button->Get<Image>()->SetAlpha(button->name == displayedCharacter + "Button" ? 1 : kUnchosenAlpha);

    std::vector<int> offered;
    // The IDs run upwards from 0 without gaps, and the first null from `OutfitAt` ends the loop.
    for (int outfitID = 0; const Outfit* outfit = Wardrobe::OutfitAt(outfitID); ++outfitID)
        if (CanWear(displayedCharacter, *outfit)) offered.push_back(outfitID);

    ScrollView& list = *selectionPopup->GetInChildren<ScrollView>();
    list.content->DestroyChildren();
    // Three outfits make a length of 5 + 3 * 95 = 290.
    list.length = kListMargin + kListingPitch * static_cast<float>(offered.size());
    list.SetOffset(0);
    for (const int outfitID : offered) {
        AddListing(*list.content, outfitID);
        Log::Info("Scroll height: {}", list.length);
    }
}

void OutfitScene::AddListing(Object& content, int outfitID) {
    const Outfit& outfit = *Wardrobe::OutfitAt(outfitID);
    // The row is the number of listings already there, so it has to be read before `Instantiate`
    // adds this one. Row 0 lies at y = -2.5 - 47.5 = -50 and row 1 at -145.
    const auto row = static_cast<float>(content.Children().size());
    const bool borrowed = outfit.character != displayedCharacter;

    Object& listing = selection.outfitListingPrefab.Instantiate(content);
    listing.name = outfit.character + " " + outfit.name;
    listing.SetLocalPosition(Vec2(0, -kListMargin / 2 - kListingPitch * (row + 0.5f)));
    // The handler keeps the ID and not the `outfit` reference, and `selectOutfit` looks the outfit
    // up again.
    listing.Get<Button>("SelectButton")->onClick.Listen(this, [this, outfitID] { selectOutfit(outfitID); });
    listing.Child("Worn").SetActive(outfitID == Wardrobe::OutfitID());
    listing.Get<Image>("Face")->sprite = FaceIn(outfit);
    listing.Get<OutfitLogo>("Logo")->assignOutfit(outfit.name);
    listing.Get<Label>("PWGrade")->SetText(std::to_string(ShownPW(outfit, borrowed)));
    formatEXPBar(listing.Child("OutfitEXP"), outfit);
    ShowRanks(listing.Child("Ranks"), outfit);
}

void OutfitScene::selectOutfit(int outfitID) {
    if (SceneChange::BlocksInput()) return;
    bigTick();
    if (const Outfit* outfit = Wardrobe::OutfitAt(outfitID)) {
        // Both settings go in before `updateVisuals`, so that the scene is redrawn from the
        // complete choice.
        Wardrobe::SetCrossdressing(outfit->character != displayedCharacter);
        Wardrobe::SetOutfitID(outfitID);
        updateVisuals();
    }
    toggleSelectionPopup();
}

void OutfitScene::selectDisplayCharacter(std::string displayChar) {
    if (displayChar == displayedCharacter) return;
    smallTick(false);
    displayedCharacter = std::move(displayChar);
    Wardrobe::changeCharacter(displayedCharacter);
    updateVisuals();
    updateSelectionPane();
    // This comes after `changeCharacter`, so it tests the outfit that goes with the new character.
    // The popup stays away once `RailroadChar` is set.
    if (Wardrobe::Outfit().character != GameState::Folder && !SaveManager::save.RailroadChar)
        railroadCharPopup->SetActive(true);
}

}  // namespace vf
