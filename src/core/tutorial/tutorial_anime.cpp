/*
 * Holds what both demonstrations share: the field bindings, the setup, the start of the chosen
 * loop, and the avatar's movement. The routines place the hand and set the touching flag, and each
 * update then moves the avatar towards the fingertip or the dock. OnWake has to run before the
 * slash loop, which uses the sprite and scale stored there.
 */
#include "core/tutorial/tutorial_anime.h"

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// Where the avatar sits, seen from the hand.
constexpr Vec2 kFingertip{-10, 15};
/// In a sixtieth of a second.
constexpr float kMaxMovementSpeed = 5;
constexpr float kGhostFadeRate = 15;
constexpr float kLiftedTilt = -15;

}  // namespace

void TutorialAnime::Describe(Schema<TutorialAnime>& s) {
    s.Field("animeMode", &TutorialAnime::animeMode);
    s.Field("animeGrace", &TutorialAnime::animeGrace);
    s.Field("animeHand", &TutorialAnime::animeHand);
    s.Field("animeBullets", &TutorialAnime::animeBullets);
    s.Field("releasePopup", &TutorialAnime::releasePopup);
    s.Field("ghostFade", &TutorialAnime::ghostFade);
    s.Field("dockCircle", &TutorialAnime::dockCircle);
    s.Field("dockLine", &TutorialAnime::dockLine);
    s.Field("slashRenderer", &TutorialAnime::slashRenderer);
    s.Field("slashRing", &TutorialAnime::slashRing);
    s.Field("beatIndicator", &TutorialAnime::beatIndicator);
    s.Field("despawnSprites", &TutorialAnime::despawnSprites);
    s.Field("starRenderer", &TutorialAnime::starRenderer);
    s.Field("judgmentRenderer", &TutorialAnime::judgmentRenderer);
    s.Field("touching", &TutorialAnime::touching);
    s.Operation("runAnimation", &TutorialAnime::runAnimation);
}

// Takes the sprite and the ring's scale before the slash overwrites them: BreakNote replaces the
// sprite, and ShowApproach scales the ring.
void TutorialAnime::OnWake() {
    if (animeMode == Mode::Dash) return DrawDock();
    slashSprite = slashRenderer->sprite;
    minRingScale = slashRing->Owner().LocalScale().x;
}

// Stopping everything first keeps a restart from leaving two loops that pull the same hand about.
void TutorialAnime::runAnimation() {
    StopAllRoutines();
    Start(animeMode == Mode::Dash ? DemonstrateDash() : DemonstrateSlashes());
}

void TutorialAnime::OnUpdate() {
    const bool flyingHome = MoveAvatar();
    if (animeMode != Mode::Dash) return;
    // Closes a share of the remaining gap: a quarter in a sixtieth of a second, so 0, 0.25, 0.44
    // on the way up. The clamp stops a frame longer than 1/15 second from overshooting.
    ghostFade->SetAlpha(
        Lerp(ghostFade->color.a, flyingHome ? 1.f : 0.f, Clamp01(Time::UnscaledDelta() * kGhostFadeRate)));
    DrawTether();
}

bool TutorialAnime::MoveAvatar() {
    const Vec2 position = animeGrace->LocalPosition();
    const Vec2 goal = touching ? Vec2(animeHand->LocalPosition()) + kFingertip : dockPosition;
    const float frames = touching ? Time::UnscaledDelta() * 60 : 1;
    animeGrace->SetLocalPosition(MoveTowards(position, goal, kMaxMovementSpeed * frames));
    // Compares the position from before the move, so the update that reaches the dock still counts
    // as flying.
    return !touching && position != dockPosition;
}

// Only switches the goal and tilts the hand; the avatar itself sets off in the next MoveAvatar.
void TutorialAnime::Touch(bool down) {
    touching = down;
    animeHand->SetLocalRotation(down ? 0 : kLiftedTilt);
}

}  // namespace vf
