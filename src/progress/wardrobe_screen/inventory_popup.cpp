/*
 * Builds the inventory grid and runs the incinerator on it. A tapped box opens the burn popup with
 * a counter, confirmBurn writes the chosen count into the plan, and incinerate applies the whole
 * plan to the inventory at once. Until then the plan lives only in the scene's incinerator state,
 * and toggleIncinerator clears it whichever way it switches. StokeFire has to follow each change
 * to the plan, the lit state or the burn popup, as it derives the flames from all three.
 */
#include <algorithm>
#include <string>

#include "core/gates/scene_change.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/render/particle_system.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/incinerator_buttons.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/widgets/item_box.h"

namespace vf {
namespace {

constexpr int kColumns = 4, kLeastRows = 4;
constexpr float kBoxPitch = 100;
const Vec2 kPaneSize{495, 500}, kFirePaneSize{519, 524};

/// The fire grows with the ashes set, up to three times its idle rate.
constexpr float kIdleFireRate = 360, kAshesPerFireStep = 500, kHottestFire = 3, kFireRatePerTurn = 300;
/// The flames' start colour, which their own tints turn to fire: full, or grey behind the burn popup, each flame
/// taking an alpha between the two.
constexpr float kDimmedFireGrey = 115.f / 255;
constexpr Color kFire{1, 1, 1, 1}, kDimmedFire{kDimmedFireGrey, kDimmedFireGrey, kDimmedFireGrey, 1};
constexpr Vec2 kFireOpacity{100.f / 255, 200.f / 255};
constexpr int kLeastEmbers = 20, kMostEmbers = 2222;
constexpr float kFlashAlpha = 0.4f, kFlashRise = 0.2f, kFlashFall = 0.8f;

std::string TwoDigits(int count) { return FormatNumber(count, "00"); }

}  // namespace

void OutfitScene::toggleInventoryPopup() {
    if (Flip(*inventoryPopup)) formatInventoryPane();
}

void OutfitScene::formatInventoryPane() {
    Object& grid = inventoryPopup->Child("InvPane/ItemBoxen");
    grid.DestroyChildren();
    int boxes = 0;
    for (const std::string_view owner : kMaterialOwners) {
        for (int worth = 0; worth < std::ssize(kMaterialKinds); ++worth) {
            const std::string material = MaterialName(owner, worth);
            // Materials the player has none of get no box, so the grid stays without gaps.
            if (Wardrobe::getItems(material) <= 0) continue;
            Object& box = incinerator.itemBoxPrefab.Instantiate(grid);
            // The component's name is the key by which burn, ShowBurnCount and confirmBurn look up
            // the held and planned counts.
            box.name = box.Get<IncinerationButton>()->name = material;
            box.Get<IncinerationButton>()->mama = this;
            // Boxes fill rows from the left, downwards: box 5 lands in column 1 of row 1, at (100,
            // -100).
            box.SetLocalPosition(Vec2(boxes % kColumns, -(boxes / kColumns)) * kBoxPitch);
            formatItemBox(box, material);
            ++boxes;
        }
    }

    // Rounds up to whole rows and counts those beyond the four that fit: 16 boxes add none, 17
    // make a fifth row and both panes grow by 100.
    const int extraRows = std::max((boxes + kColumns - 1) / kColumns - kLeastRows, 0);
    const Vec2 growth(0, kBoxPitch * static_cast<float>(extraRows));
    inventoryPopup->Get<Image>("InvPane")->size = kPaneSize + growth;
    inventoryPopup->Get<Image>("IncinerationPane")->size = kFirePaneSize + growth;
    inventoryPopup->Child("InvPane/Empty").SetActive(boxes == 0);
    incinerator.currentAshText->SetText(TwoDigits(Wardrobe::getItems("Ashes")));
    // Comes last because it walks the new boxes to hide their burn numbers. It also discards any
    // plan made on the old ones.
    toggleIncinerator(false);
}

void OutfitScene::toggleIncinerator(bool newState) {
    if (SceneChange::BlocksInput()) return;
    incinerator.lit = newState;
    incinerator.plan = {};
    incinerator.counter = {};
    incinerator.addedAshText->SetText("");
    // Reads the lit state and the plan, so both must be set before it.
    StokeFire();

    const Object& pane = inventoryPopup->Child("InvPane");
    const bool offered = SaveManager::save.metaStatus > MetaStatus::ZADADU;
    pane.Get<Image>()->SetEnabled(!newState);
    inventoryPopup->Get<Image>("IncinerationPane")->SetEnabled(newState);
    pane.Child("IncinerateButtonOn").SetActive(offered && newState);
    pane.Child("IncinerateButtonOff").SetActive(offered && !newState);
    pane.Child("Hint").SetActive(newState);
    for (const Object* box : pane.Child("ItemBoxen").Children()) {
        box->Child("BurnNumber").SetActive(newState);
        box->Get<IncinerationButton>()->setCount(0);
    }
}

void OutfitScene::StokeFire() {
    const auto setPlaying = [](ParticleSystem& particles, bool playing) {
        if (!playing) particles.Stop();
        // A system that is already playing is left to run, as this is called on every change.
        if (playing && !particles.IsPlaying()) particles.Play();
    };
    const int ashes = incinerator.plan.Ashes();
    ParticleSystem& fire = *incinerator.spinFireParticles;
    // No ashes give a rate of 360, 250 give 540, and from 1000 on it stays at 1080.
    fire.rate = RoundEven(std::min(static_cast<float>(ashes) / kAshesPerFireStep + 1, kHottestFire) * kIdleFireRate);
    fire.arcSpeed = fire.rate / kFireRatePerTurn;
    for (ParticleSystem* flames : {&fire, &*incinerator.buildupParticles}) {
        flames->color = burnPopup->IsActive() ? kDimmedFire : kFire;
        flames->opacity = kFireOpacity;
    }
    setPlaying(fire, incinerator.lit);
    setPlaying(*incinerator.buildupParticles, ashes > 0);
}

void OutfitScene::burn(Ref<IncinerationButton> burnButton) {
    if (SceneChange::BlocksInput() || !incinerator.lit) return;
    incinerator.burning = burnButton;
    // Starts from the count already planned for this material, so that opening a box again resumes
    // the earlier choice. The number held is the upper bound.
    incinerator.counter = BurnCounter(incinerator.plan.Count(burnButton->name), Wardrobe::getItems(burnButton->name));
    smallTick(false);
    toggleBurnPopup();
}

void OutfitScene::toggleBurnPopup() {
    // Without a chosen box ShowBurnCount would have no material to show.
    if (!incinerator.lit || !incinerator.burning) return;
    if (Flip(*burnPopup)) ShowBurnCount();
    // Follows the flip, because the flames' colour depends on whether the popup is open.
    StokeFire();
}

void OutfitScene::ShowBurnCount() {
    const std::string& material = incinerator.burning->name;
    const int held = Wardrobe::getItems(material), count = incinerator.counter.Count();
    // Works on a copy, so the preview leaves the plan alone until the player confirms. Set
    // replaces the material's count: with 4 planned at 2 ashes each and 10 now chosen, the pane
    // goes from 08 to 20.
    BurnPlan chosen = incinerator.plan;
    chosen.Set(material, count);

    const Object& pane = burnPopup->Child("BurnPane");
    formatItemBox(pane.Child("ItemBox"), material);
    pane.Get<Label>("BurnCount")->SetText(TwoDigits(count));
    pane.Get<Label>("CurrentItems")->SetText(TwoDigits(held));
    pane.Get<Label>("PostItems")->SetText(TwoDigits(held - count));
    pane.Get<Label>("CurrentAsh")->SetText(TwoDigits(incinerator.plan.Ashes()));
    pane.Get<Label>("PostAsh")->SetText(TwoDigits(chosen.Ashes()));
}

void OutfitScene::burnButtonPressed(float change) {
    incinerator.counter.Press(change);
    // The first step is taken at once; OnUpdate adds the repeats while the button stays down.
    modifyBurnCount(change);
}

void OutfitScene::modifyBurnCount(float change) {
    // OnUpdate calls this each frame while the popup is open, mostly with a change of zero.
    // Nothing is redrawn or heard then, nor when the counter is already at its bound.
    if (!incinerator.counter.Move(change)) return;
    ShowBurnCount();
    smallTick(true);
}

void OutfitScene::confirmBurn() {
    if (!burnPopup->IsActive()) return;
    incinerator.plan.Set(incinerator.burning->name, incinerator.counter.Count());
    incinerator.burning->setCount(incinerator.counter.Count());
    incinerator.addedAshText->SetText("+" + FormatNumber(incinerator.plan.Ashes(), "0"));
    // Closes the popup, and stokes the fire by the plan just changed.
    toggleBurnPopup();
}

void OutfitScene::incinerate() {
    if (SceneChange::BlocksInput()) return;
    if (const int ashes = incinerator.plan.Ashes(); ashes > 0) {
        // Losses and ashes go in together as one set of drops, the materials with negative counts.
        Wardrobe::addDrops(incinerator.plan.InventoryChange());
        // 10 ashes throw 40 embers, and the cap is reached at 1101 ashes.
        incinerator.burstParticles->Emit(std::min(2 * ashes + kLeastEmbers, kMostEmbers));
        Audio::PlayEffect(sounds.incinerateSFX);
        Flash();
    }
    // Rebuilding the pane also empties the plan and puts the fire out, so a second call finds
    // nothing to burn. With an empty plan this is all that happens.
    formatInventoryPane();
}

void OutfitScene::Flash() {
    // Ends a flash still running, which would otherwise go on driving the same alpha as the new
    // one.
    incinerator.flash.Kill();
    incinerator.flashScreen->SetAlpha(0);
    incinerator.flash = Tween(incinerator.flashScreen)
                            .Alpha(kFlashAlpha, kFlashRise)
                            .Ease(Ease::Linear)
                            .Alpha(0, kFlashFall)
                            .Ease(Ease::Linear);
}

}  // namespace vf
