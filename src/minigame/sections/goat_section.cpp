/*
 * Sends goats to posts on song beats and kills the character when one of them sees it. GoatUpdate
 * applies the due commands, turns the gears, tests the goats' sight and then moves the character
 * if it is still alive. GoatStopSearch counts the finished searches in curGoatSet, and that count
 * picks how much of the sight line the next commands withhold.
 */
#include "minigame/sections/goat_section.h"

#include <array>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr bool kAim = true;

// A hair to either side of -90 decides which way up the head is.
// clang-format off
const ByDifficulty<std::vector<GoatSection::Command>> kCommands{{
    {{729, 0, {-2, 0.73f}, 0},
     {738, 0, {0, 2.3f}, -90},
     {749, 0, {-1.4f, 2.3f}, -90}, {749, 1, {1.4f, 2.3f}, -90},
     {759, 0, {-2, 1.3f}, 0}, {759, 1, {-2, -1.3f}, 0}},

    {{729, 0, {-2, 0.73f}, 0},
     {738, 0, {-1.1f, 2.3f}, 0, kAim}, {738, 1, {1.1f, 2.3f}, 0, kAim},
     {749, 0, {-2, 2.3f}, 0, kAim}, {749, 1, {2, -1.2f}, 0, kAim},
     {759, 0, {-0.3f, 2.2f}, -135}, {759, 1, {2.2f, 2.2f}, -135}, {759, 2, {2.5f, 0}, -135}},

    {{729, 0, {-2, 0.73f}, 0},
     {738, 0, {-1.1f, 2.3f}, -89.99f}, {738, 1, {1.1f, 2.3f}, -90.01f},
     {749, 0, {0, 2.3f}, -89.99f}, {749, 1, {2, -1.2f}, -180},
     {759, 0, {-2, -2}, 45}, {759, 1, {2, -1.2f}, -360, kAim}, {759, 2, {-2, 0}, 0}},

    {{729, 0, {-2, 0}, 0, kAim}, {729, 1, {0, 2.3f}, -90},
     {738, 0, {-2, 2.3f}, 0, kAim}, {738, 1, {-1.1f, 2.3f}, -89.99f}, {738, 2, {-2, -1.2f}, 0},
     {749, 0, {2, 2.3f}, 0, kAim}, {749, 1, {0, 2.3f}, -89.99f}, {749, 2, {-2, 1.2f}, 0},
     {759, 0, {2, -2}, 0, kAim}, {759, 1, {2, 2.3f}, 0, kAim}, {759, 2, {-2, 0}, 0, kAim}},
}};
// clang-format on

constexpr ByDifficulty<float> kMoveBeats{1.5f, 1.5f, 2.5f, 3}, kSightBeats{4, 3, 3, 2.5f};
/// How much of the sight line is withheld before each search.
constexpr ByDifficulty<std::array<float, 4>> kSightCrop{
    {{0, 0, 0.25f, 0.5f}, {0, 0.2f, 0.4f, 0.6f}, {0.2f, 0.3f, 0.5f, 0.8f}, {0.6f, 0.7f, 0.8f, 0.8f}}};

constexpr float kFirstMoveBeat = 729;
constexpr Vec2 kAimedAt{0, -0.6f}, kSeenAt{0, -0.5f};  // from the character's middle
// The circle spans 0.2 to 0.8 below the middle, so the point that goats aim at, 0.6 below, lies
// inside it.
constexpr float kSeenRadius = 0.3f;

}  // namespace

void GoatSection::Describe(Schema<GoatSection>& s) {
    s.Base<Section>();
    s.Field("player", &GoatSection::player);
    s.Field("goatFloorMask", &GoatSection::goatFloorMask);
    s.Field("goatGears", &GoatSection::goatGears);
    s.Field("goats", &GoatSection::goats);
    s.Field("goatLaserSFX", &GoatSection::goatLaserSFX);
    s.Field("curGoatSet", &GoatSection::curGoatSet);
    s.Field("goatGearAng", &GoatSection::goatGearAng);
    s.Property("goatDead", [](GoatSection& self) { return self.player->chara->IsDead(); });
    s.Operation("GoatOn", &GoatSection::GoatOn);
    s.Operation("GoatGearSpin", &GoatSection::GoatGearSpin);
    s.Operation("GoatStartSearch", &GoatSection::GoatStartSearch);
    s.Operation("GoatStopSearch", &GoatSection::GoatStopSearch);
    s.Operation("GoatCheckStatus", &GoatSection::GoatCheckStatus);
    s.Operation("GoatOff", &GoatSection::GoatOff);
}

void GoatSection::OnWake() {
    Section::OnWake();
    goats.Fill(stuff);
    goatDanmaku = CueList(ForDifficulty(kCommands));
}

void GoatSection::GoatUpdate() {
    goatDanmaku.Run(SongBeat(), [this](const Command& command) { Apply(command); });
    // Neighbouring gears turn opposite ways: at a goatGearAng of 30, gear 0 stands at -30 and gear
    // 1 at 30.
    for (size_t i = 0; i < goatGears.size(); ++i)
        goatGears[i]->Owner().SetLocalRotation(i % 2 ? goatGearAng : -goatGearAng);
    if (!player->chara->IsDead()) LookForThePlayer();
    // Asked a second time because LookForThePlayer may just have killed the character, who must
    // not walk in that same update.
    if (!player->chara->IsDead()) player->WalkControls(ReadLanes(SongBeat() < kFirstMoveBeat));
}

void GoatSection::GoatGearSpin() {
    for (const auto& gear : goatGears) gear->Pulse(Beats(1), 1.1f);
    // The new turn is relative to the angle reached so far, so the old tween has to stop before
    // it; two at once would both write goatGearAng.
    goatGearTween.Kill();
    goatGearTween = Tween(this).Value(goatGearAng, 30, Beats(0.5f)).Relative().Ease(Ease::OutBack);
}

void GoatSection::GoatStartSearch() {
    // The mask stays on between searches; only GoatOff takes it away.
    goatFloorMask->SetActive(true);
    for (const auto& goat : goats) goat->StartSearch();
}

void GoatSection::GoatStopSearch() {
    ++curGoatSet;
    for (const auto& goat : goats) goat->StopSearch();
}

void GoatSection::GoatOff(bool instant) {
    goatFloorMask->SetActive(false);
    SlideOut(instant);
}

void GoatSection::Apply(const Command& command) {
    // The number is an index into the pool, which must hold at least three goats for the harder
    // lists.
    Mawaru_Goat& goat = goats[command.goat];
    // A goat that has spotted the character stays at its post and ignores later commands.
    if (goat.HasSpotted()) return;
    // The direction is taken once, from the post to where the character is now, so walking on
    // afterwards doesn't turn the goat. The -360 on HARD adds a full turn and leaves the final
    // direction as aimed.
    const float aim = command.aim ? AngleOf(player->Position() + kAimedAt - command.pos) : 0;
    goat.tweenTime = Beats(ForDifficulty(kMoveBeats));
    goat.TweenToPosition(command.pos, Ease::OutExpo);
    goat.TweenToAngle(command.angle + aim);
    // The previous search must have been stopped before the next commands come, or they get its
    // crop. On NORMAL the third set, after two stops, withholds 0.4. The table has four entries,
    // and at() throws for a command after the fourth stop.
    goat.ShowSight(Beats(ForDifficulty(kSightBeats)), ForDifficulty(kSightCrop).at(curGoatSet));
}

void GoatSection::LookForThePlayer() {
    for (const auto& goat : goats) {
        if (!goat->Sees(Vec2(player->Owner().Position()) + kSeenAt, kSeenRadius)) continue;
        Log::Info("goat has spotted player");
        goat->Fire();
        PlayScreen::PlaySFX(goatLaserSFX);
        player->chara->Die();
        // Ends the search for the whole pool, including the goat that fired.
        for (const auto& other : goats) other->StopSearch();
    }
}

}  // namespace vf
