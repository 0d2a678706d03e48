#include <gtest/gtest.h>

#include "core/chart/chart.h"
#include "core/hud/gliding_value.h"
#include "core/hud/ticker.h"

namespace vf {
namespace {

TEST(GlidingValue, ChangesGlideSideBySide) {
    GlidingValue value(100, 0.2f);
    EXPECT_FLOAT_EQ(value.Follow(80, 0.1f), 100);
    EXPECT_FLOAT_EQ(value.Follow(70, 0.1f), 90);
    EXPECT_FLOAT_EQ(value.Follow(70, 0.05f), 82.5f);
    EXPECT_FLOAT_EQ(value.Follow(70, 1), 70);

    value.Follow(0, 0.1f);
    value.JumpTo(100);
    EXPECT_FLOAT_EQ(value.Follow(100, 0.01f), 100);
}

TEST(Ticker, ShowsADecimalOnlyWhenItMatters) {
    Song song{.title = "Song", .artist = "Band"};
    for (const auto& [rating, text] : {std::pair{9.05f, "9"}, {7.5f, "07.5"}, {12.f, "12"}}) {
        song.charts.fill(std::make_shared<Chart>(Chart{.chartrating = rating}));
        EXPECT_EQ(TickerTextOf(song, Difficulty::HARD),
                  std::string("Song     <color=#F16C80>Hard ") + text + "</color>     Band");
    }
}

}  // namespace
}  // namespace vf
