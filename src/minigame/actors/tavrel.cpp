/*
 * Plays a figure's rise from a portal, its countdown and its sinking. Rise sets the countdown and
 * starts the opening tweens; from then on each update counts down, calls Fall when the count runs
 * out, and poses the hands. The countdown adds up frame times while the swing is worked out from
 * song time, both at the same number of counts per second.
 */
#include "minigame/actors/tavrel.h"

#include <cmath>
#include <string>

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

// 170 counts a minute, or about 0.35 seconds each.
constexpr float kCountsPerSecond = 170.f / 60;
constexpr Anim kRising{0, 7}, kSinking{8, 15}, kSunk{15, 15, false};
constexpr Vec2 kHandsUp{0.08f, -0.35f}, kHandsDown{0.08f, -1};
constexpr float kPortalSize = 1.2f, kNumberScale = 0.1f;

}  // namespace

void Mawaru_Tavrel::Describe(Schema<Mawaru_Tavrel>& s) {
    s.Field("handContainer", &Mawaru_Tavrel::handContainer);
    s.Field("hands", &Mawaru_Tavrel::hands);
    s.Field("portal", &Mawaru_Tavrel::portal);
    s.Field("body", &Mawaru_Tavrel::body);
    s.Field("countdownText", &Mawaru_Tavrel::countdownText);
    s.Field("risen", &Mawaru_Tavrel::risen);
    s.Field("countdownTimer", &Mawaru_Tavrel::countdownTimer);
    s.Field("countdownPulse", &Mawaru_Tavrel::countdownPulse);
    s.Field("firstSec", &Mawaru_Tavrel::firstSec);
    s.Operation("Rise", &Mawaru_Tavrel::Rise);
    s.Operation("Fall", &Mawaru_Tavrel::Fall);
}

void Mawaru_Tavrel::Rise(float firstSecond, int count) {
    risen = true;
    countdownTimer = static_cast<float>(count);
    countdownPulse = count;
    firstSec = firstSecond;

    // The second rise comes while the first fall is still playing.
    Tweens::Kill(portal);
    Tweens::Kill(handContainer);
    // Holds the last sinking frame while the portal opens; the rising frames start once it is at
    // full size.
    body->SetAnim(kSunk);
    portal->SetLocalScale(0.15f);
    Tween(portal)
        .Scale({kPortalSize, 0.15f}, AtRate(0.2f))
        .Ease(Ease::OutExpo)
        .Scale(kPortalSize, AtRate(0.3f))
        .Ease(Ease::InOutCubic)
        .Call([this] { body->SetAnim(kRising); });
    handContainer->SetLocalScale(0.2f);
    Tween(handContainer)
        .LocalMove(kHandsUp, AtRate(0.5f))
        .Ease(Ease::InOutCubic)
        .With()
        .Scale(1.25f, AtRate(0.5f))
        .Ease(Ease::InOutCubic);
}

void Mawaru_Tavrel::Fall() {
    risen = false;
    Tween(handContainer)
        .LocalMove(kHandsDown, AtRate(0.5f))
        .Ease(Ease::InOutCubic)
        .With()
        .Scale(0, AtRate(0.5f))
        .Ease(Ease::InOutCubic)
        .Call([this] { body->SetAnim(kSinking); });
    // The body starts to sink after 0.5, so this delay of 0.6 keeps the portal open a little
    // longer.
    Tween(portal).Scale({kPortalSize, 0}, AtRate(0.2f)).Ease(Ease::InBack).Delay(AtRate(0.6f));
}

void Mawaru_Tavrel::OnUpdate() {
    CountDown();
    Swing();
}

void Mawaru_Tavrel::CountDown() {
    // Fall clears risen, so this happens once per rise, in the update after the 1 is shown.
    if (risen && countdownTimer < 1) Fall();
    countdownTimer -= TimeAdj() * kCountsPerSecond;
    // From a count of 3, the first update shows 3, and 2 follows once the timer drops below 2.
    if (countdownTimer >= static_cast<float>(countdownPulse)) return;
    countdownText->SetText(std::to_string(countdownPulse--));
    countdownText->Owner().SetLocalScale(1.3f * kNumberScale);
    Tween(countdownText).Scale(kNumberScale, AtRate(1 / kCountsPerSecond)).Ease(Ease::OutCubic);
}

void Mawaru_Tavrel::Swing() {
    const float counts = (GameState::CurrentTime - firstSec) * kCountsPerSecond;
    const float swing = Evaluate(Ease::OutCubic, Repeat(counts, 1));
    // Even counts swing from 5 degrees to -5 and odd ones swing back, so the ends meet.
    hands->SetLocalRotation((Repeat(counts, 2) < 1 ? 1 - swing : swing) * 10 - 5);
    // One bob takes four counts, and measuring it from startPos keeps the figure from drifting.
    Owner().SetLocalPosition(startPos + Vec2(0, 0.05f * std::sin(counts * kPi / 2)));
}

}  // namespace vf
