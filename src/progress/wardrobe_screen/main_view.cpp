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

std::string_view NextCharacter(std::string_view character) {
    constexpr std::string_view kCycle[] = {"Grace", "Sera", "Zadadu", "Hakuno"};
    for (size_t i = 1; i < std::size(kCycle); ++i)
        if (kCycle[i - 1] == character) return kCycle[i];
    return kCycle[0];
}

}  // namespace

void formatEXPBar(const Object& expBar, const Outfit& outfit) {
    expBar.Get<Label>("LevelLabel")->SetText("LV." + FormatNumber(outfit.level, "00"));
    for (int token = 1; token <= Outfit::kMaxIgnitions; ++token) {
        expBar.Get<Image>(fmt::format("IgnitionToken{}", token))->sprite =
            StarSprite(outfit.ignitions >= token ? Star::GOLD : Star::NONE);
    }
    expBar.Get<EXPBar>("EXPFill")->setFillRatio(outfit.toNextLevel());
}

void OutfitScene::updateVisuals() {
    const Outfit& outfit = Wardrobe::Outfit();
    const bool crossdressing = Wardrobe::Crossdressing();
    const bool choosable = !GameState::StoryBattle && !GameState::SelectedEvent;
    view.changeButton->SetActive(choosable);
    view.nextOutfitButton->SetActive(choosable);
    // The cycle of characters goes through Zadadu, so it rests while he is away.
    view.nextCharacterButton->SetActive(choosable && SaveManager::save.metaStatus != MetaStatus::HITORI);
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
    int& artID = Wardrobe::Outfit().artID;
    artID = artID == 0 ? 1 : 0;
    updateVisuals();
}

void OutfitScene::cycleCharacter() {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::changeCharacter(NextCharacter(Wardrobe::Outfit().character));
    updateVisuals();
}

void OutfitScene::cycleOutfit() {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::cycleOutfit();
    updateVisuals();
}

void OutfitScene::NextOwnedOutfit() {
    if (SceneChange::BlocksInput()) return;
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
