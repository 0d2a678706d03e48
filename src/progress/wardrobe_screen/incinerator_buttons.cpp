/*
 * Links the incinerator's buttons to the wardrobe screen: a material's box hands itself to burn,
 * and a counter button passes its signed step on press and ends the repeat on release.
 */
#include "progress/wardrobe_screen/incinerator_buttons.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progress/wardrobe_screen/outfit_scene.h"

namespace vf {
namespace {

constexpr float kBlockedAlpha = 0.2f;

}  // namespace

void IncinerationButton::Describe(Schema<IncinerationButton>& s) {
    s.Field("name", &IncinerationButton::name);
    s.Field("burnText", &IncinerationButton::burnText);
    s.Operation("tapButton", &IncinerationButton::tapButton);
    s.Operation("setCount", &IncinerationButton::setCount);
}

void IncinerationButton::tapButton() {
    // The inventory pane sets this link when it creates the box; without it a tap does nothing.
    if (mama) mama->burn(this);
}

void IncinerationButton::setCount(int count) { burnText->SetText(count == 0 ? "" : std::to_string(count)); }

void BurnButton::Describe(Schema<BurnButton>& s) {
    s.Field("parentScript", &BurnButton::parentScript);
    s.Field("changeAmount", &BurnButton::changeAmount);
}

void BurnButton::OnWake() {
    Get<Button>()->onPress.Listen(this, [this] { parentScript->burnButtonPressed(changeAmount); });
    Get<Button>()->onRelease.Listen(this, [this] { parentScript->burnButtonReleased(); });
}

void BurnButton::OnUpdate() {
    // The sign of the step tells which end of the range matters: a button of -1 dims at zero, one
    // of +1 at the number held.
    const bool blocked = changeAmount < 0 ? parentScript->minBurnBounded() : parentScript->maxBurnBounded();
    Get<Group>()->alpha = blocked ? kBlockedAlpha : 1;
}

}  // namespace vf
