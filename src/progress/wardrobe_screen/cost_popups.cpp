/*
 * Runs the two popups that spend materials, one for a respec and one for an ignition. Each toggle
 * fills its pane from the outfit in use at the moment it opens, and the matching action spends,
 * redraws the main view and closes the popup.
 */
#include <string>

#include "core/gates/scene_change.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/render/particle_system.h"
#include "platform/text/label.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/widgets/item_box.h"

namespace vf {
namespace {

// Shows the count held, the price and what would remain: 12 held at a price of 5 reads 12, -5 and
// 07.
void ShowCost(const Object& cost, const std::string& item, int held, int price) {
    formatItemBox(cost.Child("ItemBox"), item);
    cost.Get<Label>("CurrentCount")->SetText(FormatNumber(held, "00"));
    cost.Get<Label>("SubNum")->SetText("-" + FormatNumber(price, "0"));
    cost.Get<Label>("PostCount")->SetText(FormatNumber(held - price, "00"));
}

}  // namespace

void OutfitScene::toggleRespecPopup() {
    // False both when the popup has just closed and when input is blocked, and in neither case is
    // there anything to fill in.
    if (!Flip(*respecPopup)) return;
    const Outfit& outfit = Wardrobe::Outfit();
    const Object& pane = respecPopup->Child("RespecPane");
    const std::string material = outfit.getRespecMats();
    ShowCost(pane, material, Wardrobe::getItems(material), outfit.getRespecCost());
    pane.Child("RespecButton").SetActive(outfit.canRespec());
    pane.Child("Unable").SetActive(!outfit.canRespec());
}

void OutfitScene::respec() {
    if (SceneChange::BlocksInput()) return;
    // The outfit itself decides whether the respec happens, and only a success is heard. The
    // redraw and the closing follow either way.
    if (Wardrobe::Outfit().respec()) Audio::PlayEffect(sounds.upgradeSFX);
    updateVisuals();
    respecPopup->SetActive(false);
}

void OutfitScene::toggleIgnitionPopup() {
    if (!Flip(*ignitionPopup)) return;
    const Outfit& outfit = Wardrobe::Outfit();
    const Object& pane = ignitionPopup->Child("IgnitionPane");
    pane.Get<Label>("LevelCap")->SetText(FormatNumber(Outfit::LevelCap(outfit.ignitions), "00"));
    // The cap as it would stand after one more ignition, next to the present one.
    pane.Get<Label>("PostCap")->SetText(FormatNumber(Outfit::LevelCap(outfit.ignitions + 1), "00"));
    ShowCost(pane, outfit.getIgnitionMats(), outfit.IgnitionMatsHeld(), outfit.getIgnitionCost());
    pane.Child("IgnitionButton").SetActive(outfit.canIgnite());
    pane.Child("Unable").SetActive(!outfit.canIgnite());
}

void OutfitScene::ignite() {
    if (SceneChange::BlocksInput()) return;
    if (Wardrobe::Outfit().ignite()) {
        Audio::PlayEffect(sounds.ignitionSFX);
        view.ignitionParticles->Play();
        railroadOutfitPopup2->SetActive(false);
    }
    updateVisuals();
    ignitionPopup->SetActive(false);
}

}  // namespace vf
