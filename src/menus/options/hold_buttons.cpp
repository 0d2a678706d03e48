/*
 * Connects buttons to the options panel: presses and releases are passed on to OptionsManager,
 * which does the repeating and the timing, so a button keeps no state of its own.
 */
#include "menus/options/hold_buttons.h"

#include "menus/options/options_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vf {

void HoldButton::Describe(Schema<HoldButton>& s) {
    s.Field("parentScript", &HoldButton::parentScript);
    s.Field("changeAmount", &HoldButton::changeAmount);
}

void HoldButton::OnWake() {
    Get<Button>()->onPress.Listen(this, [this] { parentScript->Press(value, changeAmount); });
    Get<Button>()->onRelease.Listen(this, [this] { parentScript->Release(value); });
}

void HoldButton::OnUpdate() {
    constexpr float kDimmed = 0.2f;
    // Asked on every update, so the button follows the setting whatever moved it. The sign of
    // changeAmount picks the limit: -1 dims at the lowest value, 1 at the highest.
    Get<Image>()->color = kWhite.WithAlpha(IsSettingAtLimit(value, changeAmount) ? kDimmed : 1);
}

void DeleteConfirmation::Describe(Schema<DeleteConfirmation>& s) {
    s.Field("parentScript", &DeleteConfirmation::parentScript);
}

void DeleteConfirmation::OnWake() {
    Get<Button>()->onPress.Listen(this, [this] { parentScript->DeletePressed(); });
    Get<Button>()->onRelease.Listen(this, [this] { parentScript->DeleteReleased(); });
}

}  // namespace vf
