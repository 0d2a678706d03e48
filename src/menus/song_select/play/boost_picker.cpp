/*
 * Keeps selectedBoost within what the player can use and shows it on the display and in the
 * popup's rows. Preselect and Choose both end in Select, the one place here that limits the level
 * and updates the picture. What the player asked for is kept apart in two Wardrobe caches, one for
 * challenges and one for other play.
 */
#include "menus/song_select/play/boost_picker.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/locale/locale.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kEventBoost = 1;
constexpr float kInactiveAlpha = 0.5f;

int LeastBoost() { return IsChallengePlay() ? 1 : 0; }

std::string DescriptionOf(int level) {
    const auto rates = RatesOfBoost(level);
    // A level without rates, such as any but the first in an event, gets an empty description.
    if (!rates) return "";
    std::string text = Locale::Format("select.boostExp", rates->exp);
    if (rates->drops > 0) text += "\n" + Locale::Format("select.boostDrops", rates->drops);
    return text;
}

}  // namespace

void BoostPicker::Describe(Schema<BoostPicker>& s) {
    s.Field("boostPopup", &BoostPicker::boostPopup);
    s.Field("rows", &BoostPicker::rows);
    s.Field("boostDisplayImage", &BoostPicker::boostDisplayImage);
    s.Field("boostDisplaySprites", &BoostPicker::boostDisplaySprites);
    s.Field("normalBoostButton", &BoostPicker::normalBoostButton);
    s.Field("challengeBoostButton", &BoostPicker::challengeBoostButton);
}

void BoostPicker::Preselect() {
    Select(GameState::SelectedEvent ? kEventBoost
           : IsChallengePlay()      ? Wardrobe::BoostCacheChallenge()
                                    : Wardrobe::BoostCache());
}

void BoostPicker::Choose(int level) {
    if (!GameState::SelectedEvent) {
        // The cache takes the level as asked, before Select limits it, so a shortage of coinz does
        // not lower the remembered choice.
        IsChallengePlay() ? Wardrobe::SetBoostCacheChallenge(level) : Wardrobe::SetBoostCache(level);
        Wardrobe::saveWardrobeData();
    }
    Select(level);
}

void BoostPicker::TogglePopup() {
    boostPopup->SetActive(!boostPopup->IsActive());
    if (!boostPopup->IsActive()) return;
    // The rows are filled only on opening. Choose alone does not move the mark in an open popup.
    for (int level = 0; level < kBoostLevels; ++level) setBoostButton(*rows[level], level);
}

void BoostPicker::updateBoostDisplay() { boostDisplayImage->sprite = boostDisplaySprites.at(selectedBoost); }

void BoostPicker::Select(int level) {
    // Coinz limit the level first and the clamp comes second, so the least boost wins: a challenge
    // with 0 coinz still selects 1. A remembered 4 with 2 coinz becomes 2.
    selectedBoost = std::clamp(std::min(level, Wardrobe::TotalCoinz()), LeastBoost(), kBoostLevels - 1);
    updateBoostDisplay();
}

void BoostPicker::setBoostButton(const Object& row, int level) {
    // Coinz play no part here: a row that costs more than the player has can still be pressed, and
    // Select then lowers the level.
    const bool active = GameState::SelectedEvent ? level == kEventBoost : level >= LeastBoost();
    row.Get<Label>("Desc")->SetText(DescriptionOf(level));
    row.Get<Label>("Desc")->SetAlpha(active ? 1 : kInactiveAlpha);
    row.Get<Image>("Icon")->SetAlpha(active ? 1 : kInactiveAlpha);
    row.Get<Image>("Button")->sprite = active ? normalBoostButton : challengeBoostButton;
    row.Get<Button>("Button")->interactable = active;
    row.Child("Chosen").SetActive(level == selectedBoost);
}

}  // namespace vf
