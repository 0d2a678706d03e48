/*
 * Runs a short football game in which the player's avatar kicks balls into a goal. OnWake lays out
 * the pitch for the difficulty, and SoccerUpdate then moves the kicker, reads the contacts, counts
 * goals and removes spent balls. SoccerLateUpdate follows with the balls' depth and with letting
 * kicked balls through the kicker. The flags on each ball link these steps, and soccerGoalsScored
 * carries the result to the counter and to SoccerCheckStatus, which grades the game.
 */
#include "minigame/sections/soccer_section.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

// The layout of one difficulty: where the balls start, where the goal stands and how large it is,
// and the goals needed to win.
struct Match {
    std::array<Vec2, 2> balls;
    float goalX, goalSize;
    int goalsNeeded;
};

constexpr ByDifficulty<Match> kMatches{{
    {{{{0, 5}, {1.3f, 5}}}, 0, 0.7f, 1},
    {{{{-1.25f, 3.4f}, {1.3f, 4.5f}}}, -1.25f, 0.65f, 1},
    {{{{0, 4.5f}, {1.3f, 4}}}, -1.25f, 0.6f, 1},
    {{{{-1.4f, 3.5f}, {1.4f, 3.5f}}}, 0, 0.65f, 2},
}};

constexpr float kGoalY = 7, kGoalSway = 1.25f;
constexpr float kBallZ = -1;
// How far a ball's hitTimer may run before the ball is removed.
constexpr float kSecondsInTheNet = 0.04f;
constexpr float kGoalTextSize = 0.5f;

}  // namespace

void SoccerSection::Describe(Schema<SoccerSection>& s) {
    s.Base<Section>();
    s.Field("soccerballs", &SoccerSection::soccerballs);
    s.Field("soccerSparkles", &SoccerSection::soccerSparkles);
    s.Field("kicker", &SoccerSection::kicker);
    s.Field("soccerPlayerHitbox", &SoccerSection::soccerPlayerHitbox);
    s.Field("soccerGoalHitbox", &SoccerSection::soccerGoalHitbox);
    s.Field("soccerGoalSprite", &SoccerSection::soccerGoalSprite);
    s.Field("soccerGoalText", &SoccerSection::soccerGoalText);
    s.Field("soccerGoalCounter", &SoccerSection::soccerGoalCounter);
    s.Field("cheerSFX", &SoccerSection::cheerSFX);
    s.Field("soccerGoalsScored", &SoccerSection::soccerGoalsScored);
    s.Operation("SoccerOn", &SoccerSection::SoccerOn);
    s.Operation("SoccerStart", &SoccerSection::SoccerStart);
    s.Operation("SoccerSpawnBall1", &SoccerSection::SoccerSpawnBall1);
    s.Operation("SoccerSpawnBall2", &SoccerSection::SoccerSpawnBall2);
    s.Operation("SoccerRemoveBall1", &SoccerSection::SoccerRemoveBall1);
    s.Operation("SoccerRemoveBall2", &SoccerSection::SoccerRemoveBall2);
    s.Operation("SoccerOff", &SoccerSection::SoccerOff);
    s.Operation("SoccerCheckStatus", &SoccerSection::SoccerCheckStatus);
}

void SoccerSection::OnWake() {
    Section::OnWake();
    soccerballs.Fill(stuff);
    soccerSparkles.Fill(stuff);
    const Match& match = ForDifficulty(kMatches);
    // The pool must hold at least as many balls as a match lists, since it is indexed directly.
    for (size_t i = 0; i < match.balls.size(); ++i) soccerballs[i].Owner().SetLocalPosition(match.balls[i]);
    // The sprite's base scale is set together with the object's, so that both agree on the size at
    // rest.
    soccerGoalSprite->baseScale = match.goalSize;
    soccerGoalSprite->Owner().SetLocalScale(match.goalSize);
    soccerGoalSprite->Owner().SetLocalPosition(Vec2(match.goalX, kGoalY));
}

void SoccerSection::SoccerOn() {
    SlideIn();
    Tween(soccerGoalSprite).Alpha(1, Beats(1)).Ease(Ease::OutCubic);
}

void SoccerSection::SoccerBall(int index, float delay) { soccerballs[index].Spawn(delay, soccerPlayerHitbox); }

void SoccerSection::SoccerUpdate() {
    // A move of the body, unlike one of its object, has a speed to pass on to the ball.
    kicker->MoveTo(PlayScreen::Avatar().Position());
    for (const auto& ball : soccerballs) {
        // The flag is set here and not cleared in this loop. SoccerLateUpdate reads it to let the
        // ball pass through the kicker after the first touch.
        if (ball->IsTouching(*soccerPlayerHitbox)) ball->hasBeenHit = true;
        // A ball touches the goal for several frames, and the flag makes that count as one goal.
        if (!ball->scored && ball->IsTouching(*soccerGoalHitbox)) {
            ball->scored = true;
            Score();
        }
        if (ball->hitTimer > kSecondsInTheNet) SoccerDespawn(*ball);
    }
    MoveGoal();
    // The target shown grows with the score, so two goals where one was needed read 2/2 and not
    // 2/1.
    const int needed = std::max(soccerGoalsScored, ForDifficulty(kMatches).goalsNeeded);
    soccerGoalCounter->SetText(fmt::format("{}/{}", soccerGoalsScored, needed));
}

void SoccerSection::SoccerLateUpdate() {
    for (const auto& ball : soccerballs) {
        // Depth is set again each frame, after the update, so whatever moved the ball cannot leave
        // it at another z.
        WorldPosZ(ball->Owner(), kBallZ);
        if (ball->hasBeenHit) ball->PassThrough(*soccerPlayerHitbox);
    }
}

void SoccerSection::SoccerOff(bool instant) {
    Tween(soccerGoalSprite).Alpha(0, Beats(4)).Ease(Ease::Linear);
    SlideOut(instant);
}

void SoccerSection::SoccerCheckStatus() {
    // More goals than needed also win. A loss is graded and costs the player a hit as well.
    const bool won = soccerGoalsScored >= ForDifficulty(kMatches).goalsNeeded;
    Grade(won, -0.7f);
    if (!won) PlayScreen::HurtPlayer();
}

void SoccerSection::MoveGoal() {
    Object& goal = soccerGoalSprite->Owner();
    if (IsPlaying(Difficulty::HARD) && SongBeat() >= 105) {
        // At beat 105 the cosine is 1 and x is -1.25, which is the goalX of the third match, so
        // the sway begins without a jump. Four beats later the goal is at 1.25, and after eight it
        // is back.
        goal.SetLocalPosition(Vec2(-kGoalSway * std::cos((SongBeat() - 105) * kStagePi * 0.25f), kGoalY));
    } else if (IsPlaying(Difficulty::OVERLOAD)) {
        // The phase is 0 at beat 97, which puts the goal at (0, 7). The sideways swing takes about
        // six beats and the vertical one four, so the path repeats only after about twelve. At
        // beat 98 the goal is near (-1.08, 7.75).
        const float phase = (SongBeat() - 97) * kStagePi;
        goal.SetLocalPosition(Vec2(-kGoalSway * std::sin(phase * 0.333f), kGoalY + 0.75f * std::sin(phase * 0.5f)));
    }
}

void SoccerSection::Score() {
    ++soccerGoalsScored;
    Log::Info("GOOOOOALLLL");
    PlayScreen::PlaySFX(cheerSFX, 0.3f);
    soccerGoalSprite->Jounce(Beats(1), 0.4f, Ease::OutElastic);

    // The goal may be moving, so the text is placed where the goal is now and does not follow it
    // afterwards.
    soccerGoalText->Owner().SetLocalPosition(Vec2(soccerGoalSprite->Owner().LocalPosition()));
    // Zero height lets the text spring open, and the opacity is restored because the last goal's
    // tween has faded it to 0.
    soccerGoalText->Owner().SetLocalScale({kGoalTextSize, 0});
    soccerGoalText->SetAlpha(1);
    // The three parts start together, but the fade is held back by 0.4 and lasts 0.4, so it ends
    // with the rise at 0.8.
    Tween(soccerGoalText)
        .LocalMoveY(0.5f, AtRate(0.8f))
        .Relative()
        .Ease(Ease::Linear)
        .With()
        .Scale(kGoalTextSize, AtRate(0.2f))
        .Ease(Ease::OutBack)
        .With()
        .Alpha(0, AtRate(0.4f))
        .Ease(Ease::InQuad)
        .Delay(AtRate(0.4f));
}

void SoccerSection::SoccerDespawn(Mawaru_Soccerball& ball) {
    // SoccerUpdate can ask again on later frames while the timer is still over its limit. The
    // early return keeps the sparkles to one burst.
    if (!ball.Despawn()) return;
    const Vec2 position = ball.Owner().LocalPosition();
    const auto nearby = [&] { return position + Vec2{Random::Float(-0.4f, 0.4f), Random::Float(-0.4f, 0.4f)}; };
    // One full flash marks the spot at once. Two smaller ones follow at 0.1 and 0.2, each up to
    // 0.4 away along both axes.
    SoccerFlash(position, 1, 0);
    SoccerFlash(nearby(), 0.4f, 0.1f);
    SoccerFlash(nearby(), 0.3f, 0.2f);
}

void SoccerSection::SoccerFlash(Vec2 position, float zoom, float delay) {
    // The steps of length 0 place and size the sparkle only after its delay. It then stretches to
    // three times its width and flattens to no height, so it ends up invisible without being
    // switched off.
    Tween(soccerSparkles.GetOne())
        .Wait(delay)
        .LocalMove(position, 0)
        .Scale(zoom, 0)
        .Scale({3 * zoom, 0}, Beats(0.5f))
        .Ease(Ease::OutCubic);
}

}  // namespace vf
