/*
 * Drives the minigame's rules by hand, passing beats, frame times and held lanes straight in and
 * comparing what comes back. The schedule and the cue list keep state between calls, so the order
 * of the calls is part of each test. The platformer body is a plain value that After steps along.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigame/rules/beat_schedule.h"
#include "minigame/rules/cue_list.h"
#include "minigame/rules/platformer_body.h"
#include "minigame/rules/smooth_curve.h"

namespace vf {
namespace {

TEST(BeatSchedule, FiresEachActionOnceAndCatchesUpOnlyWhilePersisting) {
    std::string fired;
    BeatSchedule schedule;
    schedule.AddAction({61, [&] { fired += "next "; }});
    schedule.AddAction({50, [&] { fired += "once "; }});
    schedule.AddAction({50, [&] { fired += "lasting "; }, 70});
    schedule.AddAction({50, [&] { fired += "expired "; }, 55});
    schedule.AddWindow({60, [&] { fired += "window "; }, 61});
    schedule.SortTables();
    // Empties the record before reading, so each expectation sees what that one beat fired.
    const auto frame = [&](float beat) {
        fired.clear();
        schedule.ReadTables(beat);
        return fired;
    };
    EXPECT_EQ(frame(60), "once lasting window ");
    EXPECT_EQ(frame(60.5f), "window ");
    // A window fires on every read but excludes its end: at 61 it is silent, while the action due
    // at 61 fires.
    EXPECT_EQ(frame(61), "next ");
    EXPECT_EQ(frame(40), "");
    EXPECT_EQ(frame(62), "");

    // Cleared and filled again at beat 62, it does not do again what was done on time, but catches up as it persists.
    schedule.Clear();
    schedule.AddAction({50, [&] { fired += "once "; }});
    schedule.AddAction({50, [&] { fired += "lasting "; }, 70});
    schedule.AddAction({62.5f, [&] { fired += "next "; }});
    schedule.SortTables();
    EXPECT_EQ(frame(62.5f), "lasting next ");
}

TEST(CueList, DropsWhatIsReachedTooLate) {
    struct Cue {
        float fBeat;
    };
    std::vector<float> run;
    const auto note = [&](Cue cue) { run.push_back(cue.fBeat); };
    CueList<Cue> cues({{12}, {8}, {8.5f}, {10}, {14}, {15}});
    // Between them the two calls note 8.5 but not 8, and 12 and 14 but not 15, which lies the full
    // 5 beats ahead.
    cues.Run(10, note);
    cues.Announce(10, 5, note);
    EXPECT_EQ(run, (std::vector<float>{8.5f, 12, 14}));
}

constexpr float kFrame = 1 / 60.f;
constexpr Ledge kLevel[] = {{0, 0, 4}, {0, 1.2f, 1}};
constexpr Lanes kLeft{{true}}, kRight{{false, false, false, true}}, kJump{{false, true}};

PlatformerBody After(PlatformerBody body, const Lanes& lanes, int frames) {
    while (frames-- > 0) body.Step(lanes, kLevel, kFrame);
    return body;
}

// Drops the figure from 0.3 and gives it half a second to land, so that tests start on the floor.
PlatformerBody Standing() {
    PlatformerBody body;
    body.position.y = 0.3f;
    return After(body, {}, 30);
}

TEST(PlatformerBody, OnlyAHeldJumpReachesTheLedgeAboveAndHoldingOnJumpsNoMore) {
    const PlatformerBody held = After(Standing(), kJump, 120), tapped = After(After(Standing(), kJump, 1), {}, 120);
    EXPECT_EQ(held.position.y, 1.2f);
    EXPECT_EQ(tapped.position.y, 0);
    // One frame of release is enough to make the next press jump again.
    EXPECT_FALSE(After(After(held, {}, 1), kJump, 1).ground);
    EXPECT_TRUE(After(Standing(), {.held = kJump.held, .bothMiddleButtonsDoAction = false}, 1).ground);
}

TEST(PlatformerBody, StartsQuickerToTheLeftStopsAndFallsOffEdges) {
    EXPECT_NEAR(After(Standing(), kLeft, 2).momentum.x, -1.5f, 1e-4);
    EXPECT_NEAR(After(Standing(), kRight, 2).momentum.x, 0.5f, 1e-4);
    EXPECT_EQ(After(After(Standing(), kRight, 20), {}, 10).momentum.x, 0);

    const PlatformerBody fallen = After(Standing(), kRight, 120);
    EXPECT_EQ(fallen.momentum, Vec2(3.5f, -10));
    EXPECT_FALSE(fallen.FloorBelow(kLevel));
}

TEST(SmoothCurve, PassesThroughItsPointsWithoutACorner) {
    const SmoothCurve curve({{0, 0}, {1, 0}, {1, 1}});
    // The curve's parameter runs from 0 to 1, so the middle of three points lies at 0.5; a value
    // beyond 1 stays on the last point.
    EXPECT_EQ(curve.At(0.5f), Vec2(1, 0));
    EXPECT_EQ(curve.At(2), Vec2(1, 1));
    EXPECT_NEAR(curve.AngleAt(0.495f), 45, 1);
    EXPECT_NEAR(curve.AngleAt(1), 90, 3);
    EXPECT_EQ(curve.Sample(0.3f, 0.5f).back(), Vec2(1, 0));
}

}  // namespace
}  // namespace vf
