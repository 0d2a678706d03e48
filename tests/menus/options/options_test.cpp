/*
 * Checks the option settings, the log of calibration taps and the calibration that the story
 * starts. The settings live in GameState, where StepSetting moves them, RoundSetting tidies them
 * and SettingText shows them. The calibration tests run whole scenes: they let the lead-in pass,
 * send taps at fixed moments and then look at the offset that results.
 */
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "menus/options/calibration.h"
#include "menus/options/held_value.h"
#include "menus/options/tap_log.h"
#include "platform/novel/novel.h"
#include "platform/novel/ui/novel_ui.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using Options = FreshGame;

TEST_F(Options, StepsStopAtTheLimits) {
    struct Case {
        HeldValue value;
        float steps;
        const char* text;
    };
    // Steps upwards take the offset to -500, since its text runs against the stored value.
    for (const Case& each : {Case{HeldValue::Offset, 9000, "-500\n<size=12>MS</size>"},
                             {HeldValue::Offset, -9000, "+500\n<size=12>MS</size>"},
                             {HeldValue::ScrollRate, -99, "0.2x"},
                             {HeldValue::ScrollRate, 99, "4.0x"},
                             {HeldValue::Music, -51, "0%"},
                             {HeldValue::Hitsound, 51, "100%"}}) {
        EXPECT_TRUE(StepSetting(each.value, each.steps)) << each.text;
        // StepSetting reports whether the value moved, so a second push against the limit returns
        // false.
        EXPECT_FALSE(StepSetting(each.value, each.steps)) << each.text;
        RoundSetting(each.value);
        EXPECT_EQ(SettingText(each.value), each.text);
        EXPECT_TRUE(IsSettingAtLimit(each.value, each.steps)) << each.text;
        // A limit holds in one direction: a setting at its maximum can still be stepped down.
        EXPECT_FALSE(IsSettingAtLimit(each.value, -each.steps)) << each.text;
    }
}

TEST_F(Options, AReleaseRoundsHalvesToEven) {
    // Both values are exact ties in binary, so the rule for halves alone decides: rounding up
    // would give 51 and 1.3.
    GameState::SFXVolume = 50.5f;
    GameState::ScrollSpeedStandard = 1.25f;
    for (const HeldValue value : kHeldValues) RoundSetting(value);
    EXPECT_EQ(GameState::SFXVolume, 50);
    EXPECT_EQ(GameState::ScrollSpeedStandard, 1.2f);
}

TEST_F(Options, ACalibratedOffsetBeyondTheRangeStaysUntilItIsStepped) {
    GameState::GlobalOffset = 0.48f;
    // A step of 0 does not pull the value into the range; the first real step brings it to the
    // limit.
    EXPECT_FALSE(StepSetting(HeldValue::Offset, 0));
    EXPECT_EQ(OffsetText(GameState::GlobalOffset), "-530");
    StepSetting(HeldValue::Offset, -1);
    EXPECT_EQ(OffsetText(GameState::GlobalOffset), "-500");
}

TEST(TapLog, KeepsTheNearestTapOfEachBeatAndCullsStrays) {
    TapLog taps;
    // Add returns true for the first tap of a beat. 2.5 goes to beat 2, as halves go to the even
    // beat, so 2.125 and 1.875 find that beat taken.
    EXPECT_TRUE(taps.Add(2.5f));
    EXPECT_FALSE(taps.Add(2.125f));
    EXPECT_FALSE(taps.Add(1.875f));
    for (const float beat : {3.125f, 4.125f, 5.125f, 5.5f}) EXPECT_TRUE(taps.Add(beat));
    // 5.5 counts for beat 6, half a beat early. It is culled as a stray; with it the mean would
    // fall below 0.125.
    EXPECT_EQ(taps.CulledMean(), 0.125f);
}

TEST(TapLog, EqualDeviationsGiveTheirMean) {
    TapLog taps;
    // Without any spread, a cull that measures distance against the spread must still leave taps
    // to average.
    for (int beat = 0; beat < 16; ++beat) taps.Add(static_cast<float>(beat) + 0.25f);
    EXPECT_EQ(taps.CulledMean(), 0.25f);
}

// Runs the calibration inside a novel UI. The base class and the members are built before the
// constructor's body, so the scene and the UI exist when the story variable is set and the two
// frames run.
class StoryCalibration : public FreshGame {
protected:
    StoryCalibration() {
        ui.Add<NovelUI>().SetVisible(true);
        Novel::Variables().Set("StoryCalibrationOn", "1");
        TestScene::Frames(2);
    }
    // The body runs before the members go, so the novel shuts down while its scene still exists.
    ~StoryCalibration() override { Novel::Shutdown(); }

    /// A tenth of a second late on each of so many beats, as the frames read the taps, and then not at all for six. The
    /// taps themselves may have come `lateness` seconds before the frames that read them.
    void TapAndRest(int beats, float lateness = 0) {
        // A beat lasts 60 frames. For 16 beats that makes 22 * 60 = 1320 frames, with taps on
        // frames 0 to 900.
        for (int frame = 0; frame < (beats + 6) * 60; ++frame) {
            moment += TestScene::kFrame;
            const bool taps = frame % 60 == 0 && frame < beats * 60;
            if (taps) Input::Press(0, {270, 300}, moment - lateness);
            // Lets go five frames after each press, so that the next beat brings a new press.
            if (frame % 60 == 5) Input::Release(0);
            Engine::Step(TestScene::kFrame, moment);
        }
    }

    // Sets how late the taps are: with this lead each one is read five frames, about 0.083
    // seconds, after its beat. Changing it shifts the offsets that the tests expect.
    static constexpr int kFramesToFirstTap = 303;
    /// The frames' moments on the clock of presses, going on from one run of taps to the next.
    double moment = 100;

    // Must stay above ui, since members are built in the order of declaration and ui is added to
    // this scene.
    TestScene scene;
    Object& ui = TestScene::Add(
        "{name: CalibrationUI, Canvas: {}, Group: {}, children: [{use: menus/calibration, with: {storyMode: true}}]}");
};

TEST_F(StoryCalibration, AppliesItsResultAtOnceAndHandsBack) {
    EXPECT_TRUE(GameState::CalibrationActive);
    TestScene::Frames(kFramesToFirstTap);
    TapAndRest(16);
    // Loading the settings again shows that the result was saved and not just set in memory.
    GameState::loadSettings();
    EXPECT_NEAR(GameState::GlobalOffset, -0.1f, 0.02f);
    EXPECT_TRUE(GameState::SkipCalibrationPassed);
    EXPECT_FALSE(ui.Get<NovelUI>()->IsVisible());
}

TEST_F(StoryCalibration, CountsEachTapFromWhenItCameDown) {
    TestScene::Frames(kFramesToFirstTap);
    // The press carries a time 0.012 seconds before its frame, so the offset is about -0.0713.
    // Timing by frames would give -0.0833, far outside the tolerance.
    TapAndRest(16, 0.012f);
    GameState::loadSettings();
    // The frames read each tap five frames after its beat.
    EXPECT_NEAR(GameState::GlobalOffset, -(5 / 60.f - 0.012f), 1e-4f);
}

TEST_F(StoryCalibration, GivesUpAfterTwoAbandonedRuns) {
    TestScene::Frames(kFramesToFirstTap);
    // Neither this run of three taps nor the first run of four ends the calibration; the second
    // run of four does, and the default offset applies.
    TapAndRest(3);
    TapAndRest(4);
    EXPECT_TRUE(GameState::CalibrationActive);
    TapAndRest(4);
    EXPECT_FALSE(GameState::CalibrationActive);
    EXPECT_EQ(GameState::GlobalOffset, GameState::DefaultOffset);
    EXPECT_FALSE(ui.Get<NovelUI>()->IsVisible());
}

}  // namespace
}  // namespace vf
