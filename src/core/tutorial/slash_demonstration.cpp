/*
 * Plays the slash lesson in an endless loop, the hand swiping right through one note and back left
 * through the next. Each swipe counts down and at zero starts two routines beside its own, which
 * break the note and show the judgment. OnUpdate makes the avatar follow the hand, and OnWake must
 * already have stored the slash sprite and the ring's scale.
 */
#include <string>
#include <utility>

#include "core/tutorial/tutorial_anime.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr Vec2 kHandLeft{-100, -15}, kHandRight{100, -15}, kAvatarStart{-110, 0};
constexpr float kDistanceToBeatIndicator = 50;
constexpr float kCountsPerSecond = 2;
// In counts: before the hit, after it, and of the swipe that it is the middle of.
constexpr float kApproach = 4, kFollowThrough = 2, kSwipe = 0.4f;
constexpr float kBreakFps = 60;
/// The judgment grows for this many seconds, and fades for as many.
constexpr float kJudgmentPhase = 0.2f;

}  // namespace

Routine TutorialAnime::DemonstrateSlashes() {
    for (;;) {
        animeGrace->SetLocalPosition(kAvatarStart);
        animeHand->SetLocalPosition(kHandLeft);
        Touch(true);
        // A restart may have stopped ShowJudgment halfway, with the judgment still visible.
        SetJudgmentAlpha(0);
        co_await Slash(0);
        co_await Slash(180);
    }
}

Routine TutorialAnime::Slash(float angle) {
    slashRenderer->sprite = slashSprite;
    slashRenderer->SetEnabled(true);
    slashRenderer->Owner().SetLocalRotation(angle - 90);
    beatIndicator->Owner().SetLocalPosition(Direction(angle) * kDistanceToBeatIndicator);

    const Vec2 from = animeHand->LocalPosition(), to = angle == 180 ? kHandLeft : kHandRight;
    bool hit = false;
    for (float left = kApproach; left > -kFollowThrough; left -= Time::UnscaledDelta() * kCountsPerSecond) {
        ShowApproach(left);
        if (left <= 0 && !std::exchange(hit, true)) {
            Start(BreakNote());
            Start(ShowJudgment());
        }
        // The swipe is centred on the hit: with 0.2 counts left the share is 0, at the hit 0.5,
        // and at -0.2 it is 1.
        animeHand->SetLocalPosition(Lerp(from, to, Clamp01(0.5f - left / kSwipe)));
        co_await NextFrame();
    }
}

// Rounds up, so 3.2 counts show as 4. The ring closes in during the last count: at 0.5 it is half
// opaque and twice its smallest scale.
void TutorialAnime::ShowApproach(float countsLeft) {
    beatIndicator->SetText(countsLeft > 0 ? std::to_string(CeilToInt(countsLeft)) : "");
    slashRing->SetEnabled(countsLeft > 0 && countsLeft < 1);
    slashRing->SetAlpha(1 - countsLeft);
    slashRing->Owner().SetLocalScale((2 * countsLeft + 1) * minRingScale);
}

// Slash brings the renderer back a second after the hit, so at 60 sprites a second more than 60
// would run into the next note.
Routine TutorialAnime::BreakNote() {
    for (float frame = 0; frame < static_cast<float>(despawnSprites.size());
         frame += Time::UnscaledDelta() * kBreakFps) {
        slashRenderer->sprite = despawnSprites[FloorToInt(frame)];
        co_await NextFrame();
    }
    slashRenderer->SetEnabled(false);
}

Routine TutorialAnime::ShowJudgment() {
    for (float elapsed = 0; elapsed < kJudgmentPhase; elapsed += Time::UnscaledDelta()) {
        starRenderer->Owner().SetLocalScale(2 * elapsed);
        SetJudgmentAlpha(Clamp01(2 * elapsed / kJudgmentPhase));
        co_await NextFrame();
    }
    for (float share = 0; share < 1; share += Time::UnscaledDelta() / kJudgmentPhase) {
        SetJudgmentAlpha(1 - share * share);
        co_await NextFrame();
    }
    // The loop ends once the share reaches 1, so the last alpha it set was still above zero.
    SetJudgmentAlpha(0);
}

void TutorialAnime::SetJudgmentAlpha(float alpha) {
    starRenderer->SetAlpha(alpha);
    judgmentRenderer->SetAlpha(alpha);
}

}  // namespace vf
