/*
 * Sets the script player's skipping flag while the button is held, and shows or hides the button
 * in each frame.
 */
#include "story/hub/skip_button.h"

#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"

namespace vf {

void SkipButton::Describe(Schema<SkipButton>& s) {
    s.Operation("Press", &SkipButton::Press);
    s.Operation("Release", &SkipButton::Release);
}

void SkipButton::Press() {
    if (GameState::SkipEnabled) Novel::Player().skipping = true;
}

// Does not ask for SkipEnabled, so skipping also ends if that was turned off during the press.
void SkipButton::Release() { Novel::Player().skipping = false; }

void SkipButton::OnUpdate() {
    Get<Group>()->alpha = GameState::SkipEnabled && GameState::SkipCalibrationPassed ? 1 : 0;
}

}  // namespace vf
