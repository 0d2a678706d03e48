/*
 * Plays an endless demonstration of a dash: the hand touches near the dock, drags aside and lets
 * go while a wave of bullets passes. DemonstrateDash sets the order and steers the bullets itself,
 * while the drag and the popup run beside it as routines of their own. All of them count unscaled
 * time, because a lesson is shown while the game is paused and the time scale is 0.
 */
#include "core/tutorial/tutorial_anime.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/curve.h"

namespace vf {
namespace {

constexpr Vec2 kHandNearDock{-30, -8}, kHandAside{80, -15};
constexpr float kDockRadius = 9.5f;
constexpr int kDockPoints = 60;

// In seconds from when the drag begins.
constexpr float kDragEnd = 0.5f, kRelease = 1, kRoundEnd = 2;
/// The wave comes down, hangs while the avatar dashes through it, and moves on.
constexpr float kWaveTop = 130;
const Curve kWaveHeight{{{0.25f, kWaveTop}, {0.75f, 0}, {1.5f, 0}, {kRoundEnd, -kWaveTop}}};
/// A bullet has faded out this far above or below the middle.
constexpr float kBulletReach = 70;

const Curve kPopupAlpha{{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
const Curve kPopupTilt{{{0, 10}, {0.2f, -10}, {0.8f, -10}, {1, -30}}};

}  // namespace

Routine TutorialAnime::DemonstrateDash() {
    releasePopup->SetAlpha(0);
    for (;;) {
        animeGrace->SetLocalPosition(dockPosition);
        animeHand->SetLocalPosition(kHandAside);
        Touch(false);
        PlaceBullets(kWaveTop);
        // Awaited, so the touch begins only once the hand has arrived.
        co_await MoveHand(kHandNearDock, 0.5f);
        Touch(true);
        co_await RealSeconds(0.5);

        // Started without waiting, so the hand moves while the loop below drives the wave.
        Start(MoveHand(kHandAside, kDragEnd));
        for (float elapsed = 0; elapsed < kRoundEnd; elapsed += Time::UnscaledDelta()) {
            if (touching && elapsed >= kRelease) {
                Touch(false);
                // The popup lasts one second from the release at 1, so it ends about when the
                // round does at 2.
                Start(ShowReleasePopup());
            }
            PlaceBullets(kWaveHeight.At(elapsed));
            co_await NextFrame();
        }
    }
}

Routine TutorialAnime::MoveHand(Vec2 to, float seconds) {
    const Vec2 from = animeHand->LocalPosition();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        animeHand->SetLocalPosition(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so the end position is set exactly here.
    animeHand->SetLocalPosition(to);
}

Routine TutorialAnime::ShowReleasePopup() {
    for (float elapsed = 0; elapsed < 1; elapsed += Time::UnscaledDelta()) {
        releasePopup->SetAlpha(kPopupAlpha.At(elapsed));
        releasePopup->Owner().SetLocalRotation(kPopupTilt.At(elapsed));
        co_await NextFrame();
    }
    releasePopup->SetAlpha(0);
}

void TutorialAnime::PlaceBullets(float y) {
    animeBullets->SetLocalPosition(Vec2(animeBullets->LocalPosition().x, y));
    // Fades by the bullet's own height plus that of the group: 15 and 20 give 1 - 35 / 70 = 0.5,
    // and 70 or more gives 0.
    for (const Object* bullet : animeBullets->Children())
        bullet->Get<Renderer>()->SetAlpha(Clamp01(1 - std::abs(bullet->LocalPosition().y + y) / kBulletReach));
}

// Goes round from 90 degrees in steps of 360 / 60 = 6. The points are appended, so this expects an
// empty list.
void TutorialAnime::DrawDock() {
    for (int i = 0; i < kDockPoints; ++i)
        dockCircle->points.push_back(Direction(90 - 360.f * i / kDockPoints) * kDockRadius);
}

void TutorialAnime::DrawTether() {
    const Vec2 offset = animeGrace->LocalPosition() - dockCircle->Owner().LocalPosition();
    // Starts at the outer edge of the dock, half a line width further out so that the line does
    // not cover the ring. With the avatar nearer than that, both ends meet at the avatar.
    dockLine->points = {MoveTowards(Vec2(0), offset, kDockRadius + dockLine->width / 2), offset};
}

}  // namespace vf
