/*
 * Runs a chase through a scrolling level, with spikes and shots inside it and a sun and a goat
 * that close in on the screen. Tweens built from per-difficulty lists scroll the level and bring
 * in the goat and the moon. The body, spikes and bullets are measured in the level's coordinates,
 * and Scroll converts to the screen's. Finale1Update fires and moves the shots, settles
 * collisions, and only then moves the player. Hit decides whether a touch does damage and starts
 * the invulnerable time.
 */
#include "minigame/sections/finale1_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using enum Ease;

// Distances are relative, so a list adds up: the first `scrollX` covers -0.5 - 9 - 0.5 = -10 in 4
// + 4 + 32 + 4 = 44 beats. An InQuad move ends at twice its average speed, so -1 in 4 beats leaves
// at 0.5 a beat, just what -16 in 32 carries on with.
struct Move {
    float distance, beats;
    Ease ease = Linear;
};
using Moves = std::vector<Move>;

/// The first of each list is a wait.
struct Chase {
    // A list left out of the table is empty, and what it would drive stays where it is on that
    // axis.
    Moves scrollX, scrollY, goatRise, moonEntry;
};

// clang-format off
const ByDifficulty<Chase> kChases{{
    {.scrollX = {{0, 4}, {-0.5f, 4, InQuad}, {-9, 32}, {-0.5f, 4, OutQuad}}},
    {.scrollX = {{0, 4}, {-1, 4, InQuad}, {-14, 30}, {-1, 4, OutQuad}},
     .scrollY = {{0, 20}, {-0.5f, 16, InOutQuad}},
     .goatRise = {{0, 10}, {2, 19}, {1.7f, 6}}},
    {.scrollX = {{0, 4}, {-1, 4, InQuad}, {-14, 32}, {-1, 4, OutQuad}},
     .moonEntry = {{0, 14}, {-2.6f, 2, OutExpo}}},
    {.scrollX = {{0, 4}, {-1, 4, InQuad}, {-16, 32}, {-1, 4, OutQuad}},
     .scrollY = {{0, 8}, {-0.2f, 4, InQuad}, {-1.5f, 12}, {-0.2f, 4, OutQuad}, {-3.5f, 16, InOutQuad}},
     .goatRise = {{0, 12}, {2.5f, 20}},
     .moonEntry = {{0, 14}, {-5.32f, 3, OutExpo}}},
}};

/// The closing fan on HARD swings by a sine of the stage's pi, which is a little short of pi: the third shot flies a
/// hair off -80 degrees.
float FanAngle(int shot) { return -80 + 20 * std::sin(kStagePi * static_cast<float>(shot) * 0.5f); }

// The fan on HARD goes to -80, -60, about -80 and -100 degrees. In the last list, the shots a
// quarter of a beat apart sweep through -10, 0 and 10 degrees.
const ByDifficulty<std::vector<Finale1Section::Shot>> kShots{{
    {},
    {},
    {{918, 2, 10}, {921, 2, 10}, {924, 2, 10}, {927, 2, 10},
     {930, 2, FanAngle(0), false}, {932, 2, FanAngle(1), false}, {934, 2, FanAngle(2), false},
     {936, 2, FanAngle(3), false}},
    {{917.5f, 3, -10}, {917.75f, 3, 0}, {918, 3, 10}, {920.5f, 3, -10}, {920.75f, 3, 0}, {921, 3, 10},
     {923.5f, 3, -10}, {923.75f, 3, 0}, {924, 3, 10}, {926.5f, 3, -10}, {926.75f, 3, 0}, {927, 3, 10},
     {930, 3, 0}, {931, 3, 40}, {932, 3, 0}, {933, 3, 40}, {934, 3, 0}, {935, 3, 40}, {936, 3, 0}, {937, 3, 40}},
}};
// clang-format on

constexpr float kFirstMoveBeat = 900;
constexpr float kEdgeX = 2.6f;
constexpr float kSpikeReach = 0.45f, kBulletReach = 0.3f, kGoatReach = 0.3f;
constexpr float kHitJump = 7, kGoatJump = 12, kLaserKick = 6;
constexpr float kBlinksPerSecond = 15;

/// `axis` is `Tween::LocalMoveX` or `LocalMoveY`.
void Travel(Object& object, Tween& (Tween::*axis)(float, float), const Moves& moves) {
    // All moves join one tween and play one after another.
    Tween tween(object);
    for (const Move& move : moves) (tween.*axis)(move.distance, Beats(move.beats)).Relative().Ease(move.ease);
}

}  // namespace

void Finale1Section::Describe(Schema<Finale1Section>& s) {
    s.Base<Section>();
    s.Field("player", &Finale1Section::player);
    s.Field("finale1Game", &Finale1Section::finale1Game);
    s.Field("finale1Levels", &Finale1Section::finale1Levels);
    s.Field("finale1Goat", &Finale1Section::finale1Goat);
    s.Field("sunMount", &Finale1Section::sunMount);
    s.Field("finale1SunLaser", &Finale1Section::finale1SunLaser);
    s.Field("finale1SunAim", &Finale1Section::finale1SunAim);
    s.Field("finale1Moon", &Finale1Section::finale1Moon);
    s.Field("finale1Bullets", &Finale1Section::finale1Bullets);
    s.Field("finale1IFrames", &Finale1Section::finale1IFrames);
    s.Field("finale1Ended", &Finale1Section::finale1Ended);
    s.Operation("Finale1On", &Finale1Section::Finale1On);
    s.Operation("Finale1Bosses", &Finale1Section::Finale1Bosses);
    s.Operation("Finale1Off", &Finale1Section::Finale1Off);
}

void Finale1Section::OnWake() {
    Section::OnWake();
    const Object& level = ChooseLevel(*finale1Levels);
    player->Enter(level);
    finale1Spikes = level.AllInChildren<Mawaru_Spike>();
    finale1Bullets.Fill(finale1Game);
    // The moon's shots fly on through the scrolling level until they hit or are taken again.
    for (const auto& bullet : finale1Bullets) bullet->bound = std::numeric_limits<float>::infinity();
    finale1Danmaku = CueList(ForDifficulty(kShots));
    // The moon's entry is relative, so this start decides where it comes to rest: a move of -5.32
    // ends at 4.5 - 5.32 = -0.82.
    if (IsPlaying(Difficulty::OVERLOAD)) finale1Moon->Owner().Parent()->SetLocalPosition(Vec2(4.5f, 8));
}

void Finale1Section::Finale1On() {
    SlideIn();
    // Two separate tweens, so that the level can scroll along both axes at once.
    Travel(*finale1Game, &Tween::LocalMoveX, ForDifficulty(kChases).scrollX);
    Travel(*finale1Game, &Tween::LocalMoveY, ForDifficulty(kChases).scrollY);
}

void Finale1Section::Finale1Bosses() {
    Tween(sunMount).LocalMoveX(-2.2f, Beats(4)).Ease(OutExpo);
    // The aiming line vanishes after 6 beats, and the beam widens over the next one.
    // MeetSunAndGoat reads this scale as the beam's width, so its reach grows with the picture,
    // including OutBack's brief overshoot.
    Tween(finale1SunLaser)
        .Wait(Beats(6))
        .Call([this] { finale1SunAim->SetActive(false); })
        .Scale({0.5f, 1}, Beats(1))
        .Ease(OutBack);
    Travel(*finale1Goat, &Tween::LocalMoveY, ForDifficulty(kChases).goatRise);
    Travel(*finale1Moon->Owner().Parent(), &Tween::LocalMoveX, ForDifficulty(kChases).moonEntry);
}

void Finale1Section::Finale1Update() {
    finale1Danmaku.Run(SongBeat(), [this](const Shot& shot) { Fire(shot); });
    for (const auto& bullet : finale1Bullets) bullet->Fly();

    MeetSpikesAndBullets();
    // While invulnerable, the character is shown for the first half of each blink and hidden for
    // the second.
    player->chara->SetAlpha(finale1IFrames <= 0 || Repeat(Time::Now() * kBlinksPerSecond, 1) < 0.5f);
    if (finale1IFrames > 0) finale1IFrames -= TimeAdj();
    MeetSunAndGoat();
    if (!finale1Ended) player->PlatformerControls(ReadLanes(SongBeat() < kFirstMoveBeat));
    // The limits move with the level: at a scroll of -10 the body is kept between 7.4 and 12.6, so
    // the trailing screen edge pushes a standing character along.
    player->body.position.x = std::clamp(player->body.position.x, -kEdgeX - Scroll().x, kEdgeX - Scroll().x);
}

void Finale1Section::Finale1Off(bool instant) {
    finale1Ended = true;
    player->chara->animate = false;
    // A blink may just have left the alpha at 0.
    player->chara->SetAlpha(1);
    for (const auto& bullet : finale1Bullets) Tween(bullet).Alpha(0, Beats(4));
    SlideOut(instant);
}

void Finale1Section::Fire(const Shot& shot) {
    // Bullets live under the scrolling level, so the moon's position is taken relative to it. With
    // the level at x = -10, a moon at x = 2 fires from 12.
    const Vec2 moon = finale1Moon->Owner().Position() - finale1Game->Position();
    // An aimed shot adds its angle to the direction of the player's chest; any other takes it as
    // it stands.
    const float aim = shot.aimed ? AngleOf(player->Chest() - moon) : 0;
    finale1Bullets.GetOne().Launch(moon, shot.speed * Direction(aim + shot.angle));
    finale1Moon->Pulse(Beats(1));
}

void Finale1Section::MeetSpikesAndBullets() {
    for (const auto& spike : finale1Spikes) {
        // Hit comes last because it does damage: it must run only for a spike within reach. When
        // it refuses, the spike neither throws the player nor pulses.
        if (glm::distance(Vec2(spike->Owner().LocalPosition()), player->Waist()) >= kSpikeReach || !Hit()) continue;
        player->PlatformerJump(kHitJump);
        spike->Pulse(Beats(0.5f));
        Log::Info("ouch");
    }
    for (const auto& bullet : finale1Bullets) {
        if (!bullet->Touches(player->Chest(), kBulletReach)) continue;
        // A bullet that touches is used up even when the player is invulnerable; only the jump
        // depends on Hit.
        bullet->Park();
        if (Hit()) player->PlatformerJump(kHitJump);
    }
}

/// Both throw the character back into the level, invulnerable or not.
void Finale1Section::MeetSunAndGoat() {
    const Vec2 onScreen = player->body.position + Scroll();
    const float laserWidth = finale1SunLaser->LocalScale().x;
    // A beam still thinner than 0.1 is harmless. With the mount at -2.2 and a width of 0.5, it
    // strikes left of -1.7.
    if (laserWidth > 0.1f && onScreen.x < sunMount->LocalPosition().x + laserWidth) {
        player->PlatformerKnockback(kLaserKick);
        player->PlatformerJump(kHitJump);
        Hit();
    }
    if (onScreen.y < finale1Goat->LocalPosition().y + kGoatReach) {
        player->PlatformerJump(kGoatJump);
        Hit();
    }
}

// Returns whether the touch counted. The first one starts the timer, so a second in the same
// update is refused and costs nothing.
bool Finale1Section::Hit() {
    if (finale1IFrames > 0) return false;
    finale1IFrames = 1;
    // This gives the throw the weaker gravity of a held jump. A rise from speed 7 takes 7 / 20 =
    // 0.35 seconds, so the timer outlasts it.
    player->body.hurtTimer = 0.5f;
    Flinch(player->chara->Owner());
    PlayScreen::HurtPlayer(DamageType::HalfMine);
    return true;
}

}  // namespace vf
