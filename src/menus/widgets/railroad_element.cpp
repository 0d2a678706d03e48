/*
 * Decides whether a piece of guidance shows, by comparing its railroadIndex with the step in the
 * save. OnWake settles markers and greyed controls, and OnUpdate then hides a marker that has
 * served or runs a notice. The steps are counted in two save fields, Railroad and RailroadOutfit,
 * and outfitRailroad picks between them. Notices use neither, but a seen flag each in the save.
 */
#include "menus/widgets/railroad_element.h"

#include "core/state/game_state.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kStoryStep = 2;
constexpr int kUpgradeStep = 1, kSecondOutfitStep = 3;
/// A notice that was on screen for this long has been seen.
constexpr float kReadingSeconds = 1;

}  // namespace

void RailroadElement::Describe(Schema<RailroadElement>& s) {
    s.Field("railroadIndex", &RailroadElement::railroadIndex);
    s.Field("outfitRailroad", &RailroadElement::outfitRailroad);
    s.Field("waitsForStory", &RailroadElement::waitsForStory);
    s.Field("fader", &RailroadElement::fader);
    s.Field("diffNotice", &RailroadElement::diffNotice);
    s.Field("charSwapNotice", &RailroadElement::charSwapNotice);
    s.Field("revealTime", &RailroadElement::revealTime);
    s.Field("standsFor", &RailroadElement::standsFor);
    s.Operation("close", &RailroadElement::close);
}

void RailroadElement::OnWake() {
    Wardrobe::EnsureLoaded();
    // EnterStep can advance the save, so it is called once and not for notices. A notice without
    // fader therefore starts out hidden, until it is activated from elsewhere.
    const bool onStep = !diffNotice && !charSwapNotice && EnterStep();
    // With fader the object stays active either way, and the step only decides whether it is
    // greyed.
    if (!fader) return Owner().SetActive(onStep);
    if (!onStep) return;
    for (const Ref<Renderer>& part : Owner().AllInChildren<Renderer>()) part->color = kGreyedOut;
}

bool RailroadElement::EnterStep() const {
    Save& save = SaveManager::save;
    // The folder select begins the story step only after its markers have woken.
    const bool storyPointedAt = save.Railroad == kStoryStep || save.Railroad == kStoryStep - 1;
    // The story marker, index 2, therefore also wakes at step 1.
    if (!outfitRailroad) return save.Railroad == railroadIndex || (railroadIndex == kStoryStep && storyPointedAt);
    if (save.RailroadOutfit != railroadIndex || (waitsForStory && storyPointedAt)) return false;
    if (railroadIndex != kSecondOutfitStep) return true;

    if (Wardrobe::OutfitsForChar(Wardrobe::Outfit().character) < 2) return false;
    // Tested before the step is advanced, so a story battle or an event doesn't use up the
    // announcement.
    if (GameState::StoryBattle || GameState::SelectedEvent) return false;
    // Goes from 3 to 4 and is saved at once, so the next wake no longer matches. HasServed leaves
    // this index alone, so the marker stays up for now.
    ++save.RailroadOutfit;
    SaveManager::SaveData();
    return true;
}

void RailroadElement::OnEnable() {
    if (standsFor) standsFor->SetActive(false);
}

void RailroadElement::OnDisable() {
    if (standsFor) standsFor->SetActive(true);
}

void RailroadElement::OnUpdate() {
    if (diffNotice) {
        UpdateNotice(GameState::CurrentDifficulty != Difficulty::EASY, SaveManager::save.RailroadDiff);
    } else if (charSwapNotice) {
        UpdateNotice(Wardrobe::Outfit().character != GameState::Folder, SaveManager::save.RailroadChar);
    } else if (!fader && HasServed()) {
        Owner().SetActive(false);
    }
}

bool RailroadElement::HasServed() const {
    const Save& save = SaveManager::save;
    // A story marker that woke at step 1 needs the step to be 2 by its first update, or it is
    // hidden.
    if (!outfitRailroad) return railroadIndex == kStoryStep && save.Railroad != kStoryStep;
    // The upgrade marker goes once its step is over or the current outfit can't level "PW".
    return railroadIndex == kUpgradeStep && (save.RailroadOutfit != kUpgradeStep || !Wardrobe::Outfit().canLevel("PW"));
}

// `seen` refers to the flag in the save itself, so setting it before SaveData is what stores it.
void RailroadElement::UpdateNotice(bool applies, bool& seen) {
    if (!applies) return close();
    if (seen) return;
    revealTime += Time::Delta();
    if (revealTime < kReadingSeconds) return;
    seen = true;
    SaveManager::SaveData();
}

void RailroadElement::close() {
    // Reading time starts afresh after a close: two showings of 0.6 s don't add up to the 1 s
    // needed.
    revealTime = 0;
    Owner().SetActive(false);
}

}  // namespace vf
