#include "core/gates/scene_change.h"
#include "menus/options/options_manager.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe_screen/incinerator_buttons.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/wardrobe_screen/stat_polygon.h"

namespace vf {

void OutfitScene::Sounds::Describe(Schema<Sounds>& s) {
    s.Field("smallTickSFX", &Sounds::smallTickSFX);
    s.Field("bigTickSFX", &Sounds::bigTickSFX);
    s.Field("incinerateSFX", &Sounds::incinerateSFX);
    s.Field("upgradeSFX", &Sounds::upgradeSFX);
    s.Field("ignitionSFX", &Sounds::ignitionSFX);
}

void OutfitScene::MainView::Describe(Schema<MainView>& s) {
    s.Field("ranks", &MainView::ranks);
    s.Field("outfitEXPBar", &MainView::outfitEXPBar);
    s.Field("quadragon", &MainView::quadragon);
    s.Field("characterPWText", &MainView::characterPWText);
    s.Field("artistName", &MainView::artistName);
    s.Field("outfitDesc", &MainView::outfitDesc);
    s.Field("passiveHeader", &MainView::passiveHeader);
    s.Field("passiveDesc", &MainView::passiveDesc);
    s.Field("burstHeader", &MainView::burstHeader);
    s.Field("burstDesc", &MainView::burstDesc);
    s.Field("ignitionButton", &MainView::ignitionButton);
    s.Field("artSwapButton", &MainView::artSwapButton);
    s.Field("changeButton", &MainView::changeButton);
    s.Field("devButtons", &MainView::devButtons);
    s.Field("newUpgradePop", &MainView::newUpgradePop);
    s.Field("ignitionParticles", &MainView::ignitionParticles);
}

void OutfitScene::Selection::Describe(Schema<Selection>& s) {
    s.Field("charButtonsPane", &Selection::charButtonsPane);
    s.Field("zadaduButton", &Selection::zadaduButton);
    s.Field("hitoriButton", &Selection::hitoriButton);
    s.Field("outfitListingPrefab", &Selection::outfitListingPrefab);
}

void OutfitScene::Incinerator::Describe(Schema<Incinerator>& s) {
    s.Field("itemBoxPrefab", &Incinerator::itemBoxPrefab);
    s.Field("currentAshText", &Incinerator::currentAshText);
    s.Field("addedAshText", &Incinerator::addedAshText);
    s.Field("spinFireParticles", &Incinerator::spinFireParticles);
    s.Field("buildupParticles", &Incinerator::buildupParticles);
    s.Field("burstParticles", &Incinerator::burstParticles);
    s.Field("flashScreen", &Incinerator::flashScreen);
}

void OutfitScene::Describe(Schema<OutfitScene>& s) {
    s.Field("sounds", &OutfitScene::sounds);
    s.Field("view", &OutfitScene::view);
    s.Field("selection", &OutfitScene::selection);
    s.Field("incinerator", &OutfitScene::incinerator);
    s.Field("selectionPopup", &OutfitScene::selectionPopup);
    s.Field("upgradePopup", &OutfitScene::upgradePopup);
    s.Field("upgradeConfirmPopup", &OutfitScene::upgradeConfirmPopup);
    s.Field("upgradePerkPopup", &OutfitScene::upgradePerkPopup);
    s.Field("helpPopup", &OutfitScene::helpPopup);
    s.Field("respecPopup", &OutfitScene::respecPopup);
    s.Field("ignitionPopup", &OutfitScene::ignitionPopup);
    s.Field("inventoryPopup", &OutfitScene::inventoryPopup);
    s.Field("burnPopup", &OutfitScene::burnPopup);
    s.Field("railroadOutfitPopup2", &OutfitScene::railroadOutfitPopup2);
    s.Field("railroadCharPopup", &OutfitScene::railroadCharPopup);
    s.Field("optionsManager", &OutfitScene::optionsManager);
    s.Field("displayedCharacter", &OutfitScene::displayedCharacter);
    s.Field("selectedStat", &OutfitScene::selectedStat);
    s.Field("curHelpID", &OutfitScene::curHelpID);
    s.Field("incinerationMode", &OutfitScene::incinerator, &Incinerator::lit);
    s.Property("ashCount", [](OutfitScene& scene) { return scene.incinerator.plan.Ashes(); });
    s.Property("setToBurn", [](OutfitScene& scene) { return scene.Counter().Count(); });
    s.Property("sceneTransition", &SceneChange::IsUnderWay);

    s.Operation("GoToNextScene", &OutfitScene::GoToNextScene);
    s.Operation("bigTick", &OutfitScene::bigTick);
    s.Operation("smallTick", &OutfitScene::smallTick);
    s.Operation("swapArt", &OutfitScene::swapArt);
    s.Operation("cycleCharacter", &OutfitScene::cycleCharacter);
    s.Operation("cycleOutfit", &OutfitScene::cycleOutfit);
    s.Operation("gainEXP", &OutfitScene::gainEXP);
    s.Operation("gainEXPSmall", &OutfitScene::gainEXPSmall);
    s.Operation("resetAll", &OutfitScene::resetAll);
    s.Operation("toggleSelectionPopup", &OutfitScene::toggleSelectionPopup);
    s.Operation("selectDisplayCharacter", &OutfitScene::selectDisplayCharacter);
    s.Operation("selectOutfit", &OutfitScene::selectOutfit);
    s.Operation("toggleUpgradePopup", &OutfitScene::toggleUpgradePopup);
    s.Operation("toggleUpgradeConfirmPopup", &OutfitScene::toggleUpgradeConfirmPopup);
    s.Operation("levelStat", &OutfitScene::levelStat);
    s.Operation("toggleUpgradePerkPopup", &OutfitScene::toggleUpgradePerkPopup);
    s.Operation("perkHelpPopup", &OutfitScene::perkHelpPopup);
    s.Operation("hideHelpPopup", &OutfitScene::hideHelpPopup);
    s.Operation("toggleRespecPopup", &OutfitScene::toggleRespecPopup);
    s.Operation("respec", &OutfitScene::respec);
    s.Operation("toggleIgnitionPopup", &OutfitScene::toggleIgnitionPopup);
    s.Operation("ignite", &OutfitScene::ignite);
    s.Operation("toggleInventoryPopup", &OutfitScene::toggleInventoryPopup);
    s.Operation("toggleIncinerator", &OutfitScene::toggleIncinerator);
    s.Operation("burn", &OutfitScene::burn);
    s.Operation("toggleBurnPopup", &OutfitScene::toggleBurnPopup);
    s.Operation("burnButtonPressed", &OutfitScene::burnButtonPressed);
    s.Operation("burnButtonReleased", &OutfitScene::burnButtonReleased);
    s.Operation("confirmBurn", &OutfitScene::confirmBurn);
    s.Operation("incinerate", &OutfitScene::incinerate);
}

}  // namespace vf
