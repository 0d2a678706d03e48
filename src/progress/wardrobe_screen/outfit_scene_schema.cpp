/*
 * Registers the wardrobe screen's fields, computed properties and operations under string names.
 * Fields point at members, some of them inside the nested structs for sounds, view, selection and
 * incinerator; properties work out their value from the scene when read; operations lead to the
 * methods that the other files of this screen define. The names are plain strings, separate from
 * the C++ identifiers, so renaming a member does not rename its entry.
 */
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

// Being a member of the class, this may name its private structs, fields and methods, which
// outside code could not.
void OutfitScene::Describe(Schema<OutfitScene>& s) {
    // A field inside a nested struct takes two pointers, first to the struct within the scene and
    // then to the member within the struct. The registered name carries no trace of the struct, so
    // names must stay distinct across all of them.
    s.Field("smallTickSFX", &OutfitScene::sounds, &Sounds::smallTickSFX);
    s.Field("bigTickSFX", &OutfitScene::sounds, &Sounds::bigTickSFX);
    s.Field("incinerateSFX", &OutfitScene::sounds, &Sounds::incinerateSFX);
    s.Field("upgradeSFX", &OutfitScene::sounds, &Sounds::upgradeSFX);
    s.Field("ignitionSFX", &OutfitScene::sounds, &Sounds::ignitionSFX);
    s.Field("ranks", &OutfitScene::view, &MainView::ranks);
    s.Field("outfitEXPBar", &OutfitScene::view, &MainView::outfitEXPBar);
    s.Field("quadragon", &OutfitScene::view, &MainView::quadragon);
    s.Field("characterPWText", &OutfitScene::view, &MainView::characterPWText);
    s.Field("artistName", &OutfitScene::view, &MainView::artistName);
    s.Field("outfitDesc", &OutfitScene::view, &MainView::outfitDesc);
    s.Field("passiveHeader", &OutfitScene::view, &MainView::passiveHeader);
    s.Field("passiveDesc", &OutfitScene::view, &MainView::passiveDesc);
    s.Field("burstHeader", &OutfitScene::view, &MainView::burstHeader);
    s.Field("burstDesc", &OutfitScene::view, &MainView::burstDesc);
    s.Field("ignitionButton", &OutfitScene::view, &MainView::ignitionButton);
    s.Field("artSwapButton", &OutfitScene::view, &MainView::artSwapButton);
    s.Field("changeButton", &OutfitScene::view, &MainView::changeButton);
    s.Field("upgradeButton", &OutfitScene::view, &MainView::upgradeButton);
    s.Field("nextCharacterButton", &OutfitScene::view, &MainView::nextCharacterButton);
    s.Field("nextOutfitButton", &OutfitScene::view, &MainView::nextOutfitButton);
    s.Field("devButtons", &OutfitScene::view, &MainView::devButtons);
    s.Field("newUpgradePop", &OutfitScene::view, &MainView::newUpgradePop);
    s.Field("ignitionParticles", &OutfitScene::view, &MainView::ignitionParticles);
    s.Field("charButtonsPane", &OutfitScene::selection, &Selection::charButtonsPane);
    s.Field("zadaduButton", &OutfitScene::selection, &Selection::zadaduButton);
    s.Field("hitoriButton", &OutfitScene::selection, &Selection::hitoriButton);
    s.Field("outfitListingPrefab", &OutfitScene::selection, &Selection::outfitListingPrefab);
    // Of the incinerator, the objects it draws with come first; its changing state is registered
    // further down. The plan, the counter and the flash are not registered as fields.
    s.Field("itemBoxPrefab", &OutfitScene::incinerator, &Incinerator::itemBoxPrefab);
    s.Field("currentAshText", &OutfitScene::incinerator, &Incinerator::currentAshText);
    s.Field("addedAshText", &OutfitScene::incinerator, &Incinerator::addedAshText);
    s.Field("spinFireParticles", &OutfitScene::incinerator, &Incinerator::spinFireParticles);
    s.Field("buildupParticles", &OutfitScene::incinerator, &Incinerator::buildupParticles);
    s.Field("burstParticles", &OutfitScene::incinerator, &Incinerator::burstParticles);
    s.Field("flashScreen", &OutfitScene::incinerator, &Incinerator::flashScreen);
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
    // OnWake overwrites this with the current load count, so a value set before then does not
    // last.
    s.Field("loadedCount", &OutfitScene::loadedCount);
    s.Field("lastTick", &OutfitScene::lastTick);

    // Registered under a name other than the member's. As a plain field it bypasses
    // toggleIncinerator, which also clears the plan, swaps the buttons and restokes the fire.
    s.Field("incinerationMode", &OutfitScene::incinerator, &Incinerator::lit);
    s.Field("burning", &OutfitScene::incinerator, &Incinerator::burning);
    // Built anew on each read, with counts as losses: 3 planned of a material appear as -3. Only
    // confirmed counts are in it, not the one still being chosen in the burn popup.
    s.Property("burnList", [](OutfitScene& scene) { return scene.incinerator.plan.Losses(); });
    s.Property("ashCount", [](OutfitScene& scene) { return scene.incinerator.plan.Ashes(); });
    // The raw position, which can be fractional while a button is held. The count shown and
    // confirmed is the rounded one.
    s.Property("setToBurn", [](OutfitScene& scene) { return scene.Counter().Position(); });
    // Zero until a box has been tapped, and again after each switch of the incinerator, since both
    // leave an empty counter.
    s.Property("maxBurnBound", [](OutfitScene& scene) { return scene.Counter().Bound(); });
    // With no box chosen there is no material to ask about, and 1 is given, the yield of the least
    // worthy kind.
    s.Property("ashPerItem", [](OutfitScene& scene) {
        return scene.incinerator.burning ? AshPerItem(scene.incinerator.burning->name) : 1;
    });
    // The four corners are read from the polygon itself rather than worked out from the outfit's
    // stats, so they say where it stands at the moment of reading.
    s.Property("HPCurPos", [](OutfitScene& scene) { return scene.view.quadragon->Corner(StatPolygon::kHP); });
    s.Property("ATKCurPos", [](OutfitScene& scene) { return scene.view.quadragon->Corner(StatPolygon::kATK); });
    s.Property("TECCurPos", [](OutfitScene& scene) { return scene.view.quadragon->Corner(StatPolygon::kTEC); });
    s.Property("SPCCurPos", [](OutfitScene& scene) { return scene.view.quadragon->Corner(StatPolygon::kSPC); });
    // Asks SceneChange and not the scene, so it needs no lambda around the scene's own state.
    s.Property("sceneTransition", &SceneChange::IsUnderWay);

    s.Operation("GoToNextScene", &OutfitScene::GoToNextScene);
    s.Operation("bigTick", &OutfitScene::bigTick);
    // Takes the cooldown flag. With false the tick is heard however recent the last one was, and
    // it still restarts the gap that later ticks are measured by.
    s.Operation("smallTick", &OutfitScene::smallTick);
    s.Operation("swapArt", &OutfitScene::swapArt);
    s.Operation("cycleCharacter", &OutfitScene::cycleCharacter);
    s.Operation("cycleOutfit", &OutfitScene::cycleOutfit);
    // A private method, yet offered by name, so a redraw can be asked for without any change to
    // the outfit.
    s.Operation("updateVisuals", &OutfitScene::updateVisuals);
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
    // Takes the state to set rather than flipping it. Passing true while already lit still drops
    // the plan and sets every box back to no count.
    s.Operation("toggleIncinerator", &OutfitScene::toggleIncinerator);
    // Expects the tapped box itself, the same call that tapButton makes in C++. It does nothing
    // unless the incinerator is lit.
    s.Operation("burn", &OutfitScene::burn);
    s.Operation("toggleBurnPopup", &OutfitScene::toggleBurnPopup);
    // A press must be paired with the release below, or the counter goes on repeating for as long
    // as the burn popup is open.
    s.Operation("burnButtonPressed", &OutfitScene::burnButtonPressed);
    s.Operation("burnButtonReleased", &OutfitScene::burnButtonReleased);
    // Moves the counter once by the given change without starting a repeat, and stays within zero
    // and the number held.
    s.Operation("modifyBurnCount", &OutfitScene::modifyBurnCount);
    // Before a box is chosen the counter stands at 0 with a bound of 0, so this and the next are
    // both true.
    s.Operation("minBurnBounded", &OutfitScene::minBurnBounded);
    s.Operation("maxBurnBounded", &OutfitScene::maxBurnBounded);
    s.Operation("confirmBurn", &OutfitScene::confirmBurn);
    // Burns what confirmBurn has put into the plan. A count still open in the popup is not part of
    // it.
    s.Operation("incinerate", &OutfitScene::incinerate);
}

}  // namespace vf
