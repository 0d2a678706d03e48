/*
 * Moves a guard about, opens and closes its search beam, and tells whether it sees a given point.
 * The flags steer this: alive says it has entered the floor, searching runs searchTimer, and
 * spottedPlayer locks the beam as it is. Sees only answers, so the caller has to call Fire.
 * OnUpdate advances the timers, blinks the sight line and keeps the head upright.
 */
#include "minigame/actors/goat.h"

#include <cmath>

#include "minigame/actors/motions.h"
#include "minigame/actors/walker.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kOwnTempo = 129;  // of the eyes, whatever the song's
constexpr float kOffStageX = 6;
constexpr float kBlinksPerSecond = 15;
constexpr float kBeamWidth = 0.6f, kWarningAlpha = 0.6f;
constexpr Vec2 kHeadUpright{-0.22f, 0.06f}, kHeadFlipped{-0.22f, -0.17f};

// A position with x exactly 0 counts as left.
Vec2 OffStageFrom(Vec2 position) { return {position.x > 0 ? kOffStageX : -kOffStageX, position.y}; }

}  // namespace

void Mawaru_Goat::Describe(Schema<Mawaru_Goat>& s) {
    s.Field("head", &Mawaru_Goat::head);
    s.Field("eyebeam", &Mawaru_Goat::eyebeam);
    s.Field("laser", &Mawaru_Goat::laser);
    s.Field("laserSight", &Mawaru_Goat::laserSight);
    s.Field("warning", &Mawaru_Goat::warning);
    s.Field("hitbox", &Mawaru_Goat::hitbox);
    s.Field("alive", &Mawaru_Goat::alive);
    s.Field("searching", &Mawaru_Goat::searching);
    s.Field("searchTimer", &Mawaru_Goat::searchTimer);
    s.Field("spottedPlayer", &Mawaru_Goat::spottedPlayer);
    s.Field("tweenTime", &Mawaru_Goat::tweenTime);
    s.Operation("TweenToPosition", &Mawaru_Goat::TweenToPosition);
    s.Operation("TweenToAngle", &Mawaru_Goat::TweenToAngle);
    s.Operation("GoAway", &Mawaru_Goat::GoAway);
    s.Operation("StartSearch", &Mawaru_Goat::StartSearch);
    s.Operation("StopSearch", &Mawaru_Goat::StopSearch);
    s.Operation("Fire", &Mawaru_Goat::Fire);
}

void Mawaru_Goat::TweenToPosition(Vec2 position, Ease ease) {
    if (!alive) {
        Owner().SetLocalPosition(OffStageFrom(position));
        // alive turns true only after a short wait, so a TweenToAngle called right after this
        // still finds it false and turns the goat at once.
        Tween(this).Wait(Beats(0.15f, kOwnTempo)).Call([this] { alive = true; });
    }
    // Two moves at a time would fight over the position, so the new one replaces the old.
    positionTween.Kill();
    positionTween = Tween(this).LocalMove(position, tweenTime).Ease(ease);
}

void Mawaru_Goat::TweenToAngle(float degrees) {
    angleTween.Kill();
    angleTween = Tween(this).Rotate(degrees, alive ? tweenTime : 0).Ease(Ease::OutCubic);
}

void Mawaru_Goat::GoAway() {
    const Vec2 position = Owner().LocalPosition();
    TweenToPosition(OffStageFrom(position), Ease::InCubic);
    // Turns it towards the side it leaves by: from x = 2 it goes to x = 6 at 0 degrees, from x =
    // -2 to x = -6 at 180.
    TweenToAngle(position.x > 0 ? 0 : 180);
    // The goat stays alive for most of its way out, and the next TweenToPosition after that brings
    // it in from off stage again.
    Tween(this).Wait(Beats(1.5f, kOwnTempo)).Call([this] { alive = false; });
}

void Mawaru_Goat::ShowSight(float seconds, float crop) {
    sightDisplay = seconds;
    laserSight->material.Set("_CropBottom", crop);
}

void Mawaru_Goat::StartSearch() {
    // This also ignores a call made during the short wait in which a goat is still entering.
    if (!alive || spottedPlayer) return;
    searching = true;
    Tween(eyebeam).Scale({1, kBeamWidth}, Beats(0.6f, kOwnTempo)).Ease(Ease::OutBack);
    Tween(warning).Alpha(kWarningAlpha, Beats(0.3f, kOwnTempo)).Ease(Ease::Linear);
}

void Mawaru_Goat::StopSearch() {
    if (!searching || spottedPlayer) return;
    searching = false;
    // Sees goes by this timer and not by `searching`, so the reset is what blinds the goat, even
    // while the beam is still closing.
    searchTimer = 0;
    Tween(eyebeam).Scale({1, 0}, Beats(0.6f, kOwnTempo)).Ease(Ease::InBack);
    Tween(warning).Alpha(0, Beats(0.3f, kOwnTempo)).Ease(Ease::Linear);
}

bool Mawaru_Goat::Sees(Vec2 worldPoint, float radius) const {
    // The goat sees nothing during the first half beat of a search, which leaves time to get out
    // of the opening beam.
    return alive && searchTimer > Beats(0.5f) &&
           hitbox->WorldShape().Overlaps(CollisionShape::Circle(worldPoint, radius));
}

void Mawaru_Goat::Fire() {
    // From here on StartSearch and StopSearch return early, so a beam that is open stays open.
    spottedPlayer = true;
    head->Pulse(AtRate(0.5f));
    laser->SetLocalScale({0.6f, 1});
    Tween(laser)
        .Scale({0.4f, 1}, AtRate(0.3f))
        .Ease(Ease::OutCubic)
        .Wait(AtRate(0.3f))
        .Scale({0, 1}, AtRate(0.5f))
        .Ease(Ease::OutCubic);
}

void Mawaru_Goat::OnUpdate() {
    if (searching) searchTimer += TimeAdj();
    // The line is lit for half of each fifteenth of a second. With 0.08 s left, 1.2 wraps to 0.2
    // and it shows; with 0.05 s left, 0.75 hides it.
    laserSight->SetEnabled(sightDisplay > 0 && Repeat(sightDisplay * kBlinksPerSecond, 1) < 0.5f);
    sightDisplay -= TimeAdj();
    TurnHead();
    WorldPosZ(Owner(), Walker::kWorldZ);
}

/// Keeps the head the right way up. Looking straight up or down, it stays as it is.
void Mawaru_Goat::TurnHead() {
    // Folds the turn into 0 to 180, however far the goat has spun: 200 becomes 160 and flips the
    // head, 350 becomes 10 and doesn't.
    const float angle = std::abs(std::remainder(Owner().LocalRotation(), 360.f));
    if (angle != 90) head->flipY = angle > 90;
    // The mount point changes with the flip.
    head->Owner().SetLocalPosition(head->flipY ? kHeadFlipped : kHeadUpright);
}

}  // namespace vf
