/*
 * Checks three pieces of the play display: a number that glides to its target, the loudness that
 * shifts a spectrum bar, and the ticker text. The gliding value and the ticker are tested alone,
 * while the spectrum needs a scene to take its settings from the prefab.
 */
#include <gtest/gtest.h>

#include "core/chart/chart.h"
#include "core/hud/gliding_value.h"
#include "core/hud/sound_visual.h"
#include "core/hud/ticker.h"
#include "support/test_scene.h"

namespace vf {
namespace {

TEST(GlidingValue, ChangesGlideSideBySide) {
    GlidingValue value(100, 0.2f);
    EXPECT_FLOAT_EQ(value.Follow(80, 0.1f), 100);
    // The drop of 20 is halfway through its 0.2 s, giving 90, and the drop to 70 only starts now.
    // After 0.05 s more they have covered 15 and 2.5, hence 82.5.
    EXPECT_FLOAT_EQ(value.Follow(70, 0.1f), 90);
    EXPECT_FLOAT_EQ(value.Follow(70, 0.05f), 82.5f);
    EXPECT_FLOAT_EQ(value.Follow(70, 1), 70);

    value.Follow(0, 0.1f);
    // A jump must also discard the glide still running towards 0, or the next value would fall
    // short of 100.
    value.JumpTo(100);
    EXPECT_FLOAT_EQ(value.Follow(100, 0.01f), 100);
}

// With the play scene's own values, a band at rest moves its bar in steps of 0.04 by how loud it is.
TEST(SoundVisual, ShiftsABarByItsBandsLoudness) {
    const TestScene scene;
    const Ref<SoundVisual> visual = TestScene::Add("{use: play/spectrum}").Get<SoundVisual>();
    // 0.25 is rounded down to six steps of 0.04, and 0.24 is also the limit for louder input.
    for (const auto& [average, shift] :
         {std::pair{0.f, 0.f}, {0.01f, 0.f}, {0.05f, 0.04f}, {0.25f, 0.24f}, {1.f, 0.24f}})
        EXPECT_FLOAT_EQ(visual->ShiftOf(visual->NextLevel(0, average, TestScene::kFrame)), shift) << average;
    EXPECT_FLOAT_EQ(visual->NextLevel(5, 0, 0.1f), 4) << "a level falls by 10 a second";
    EXPECT_FLOAT_EQ(visual->NextLevel(0.3f, 0, 0.03f), 0) << "and is let go below 0.05";
}

TEST(Ticker, ShowsADecimalOnlyWhenItMatters) {
    Song song{.title = "Song", .artist = "Band"};
    // A rating with a decimal is padded to two digits before the point, a whole one is not, and
    // 9.05 counts as whole.
    for (const auto& [rating, text] : {std::pair{9.05f, "9"}, {7.5f, "07.5"}, {12.f, "12"}}) {
        song.charts.fill(std::make_shared<Chart>(Chart{.chartrating = rating}));
        EXPECT_EQ(TickerTextOf(song, Difficulty::HARD),
                  std::string("Song     <color=#F16C80>Hard ") + text + "</color>     Band");
    }
}

}  // namespace
}  // namespace vf
