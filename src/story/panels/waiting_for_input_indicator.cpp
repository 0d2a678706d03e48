/*
 * Turns the mark on its object and pulses its colour between two tints while it is visible. `Show`
 * notes the time and fades the mark in, and each update works out the tint from the time passed
 * since then.
 */
#include "story/panels/waiting_for_input_indicator.h"

#include <cmath>

#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {

void WaitingForInputIndicator::Describe(Schema<WaitingForInputIndicator>& s) {
    s.Base<NovelUI>();
    s.Field("tintPingPong", &WaitingForInputIndicator::tintPingPong);
    s.Field("pingColor", &WaitingForInputIndicator::pingColor);
    s.Field("pongColor", &WaitingForInputIndicator::pongColor);
    s.Field("pingPongTime", &WaitingForInputIndicator::pingPongTime);
    s.Field("revealTime", &WaitingForInputIndicator::revealTime);
    s.Field("rotationSpeed", &WaitingForInputIndicator::rotationSpeed);
    s.Field("showTime", &WaitingForInputIndicator::showTime);
    s.Operation("Show", &WaitingForInputIndicator::Show);
    s.Operation("Hide", &WaitingForInputIndicator::Hide);
}

void WaitingForInputIndicator::Show() {
    // Restarts the pulse, so the mark begins at `pingColor` each time it is shown.
    showTime = Time::Now();
    ChangeVisibility(true, revealTime);
}

void WaitingForInputIndicator::OnUpdate() {
    // The angle grows while the mark is hidden too, so the turning doesn't start over with `Show`.
    angle += rotationSpeed * Time::Delta();
    Owner().SetRotation(angle);
    if (!IsVisible() || !tintPingPong) return;
    // A triangle wave that climbs from 0 to `pingPongTime` and falls back. With 1.5 it is 0 at the
    // start, 1 after one second, 1.5 at the peak, 1 again after two seconds and 0 after three. The
    // clamp therefore holds `pongColor` from the first second to the second.
    const float bounced = pingPongTime - std::abs(Repeat(Time::Now() - showTime, 2 * pingPongTime) - pingPongTime);
    Get<Image>()->color = Lerp(pingColor, pongColor, Clamp01(bounced));
}

}  // namespace vf
