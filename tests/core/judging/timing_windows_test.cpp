/*
 * Checks the width of the timing windows in milliseconds and the judgment that a deviation in
 * seconds receives from them.
 */
#include "core/judging/timing_windows.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

using enum Judgment;

TEST(TimingWindows, WidenWithRankAndFollowChallengeAndRate) {
    const struct {
        TimingWindows windows;
        float sRadiant, radiant, spark, ok, loose, tight, mine;
    } cases[] = {
        {{0}, 48, 48, 48, 48, 48, 48, 120},
        {{1}, 48, 112, 172, 112, 172, 48, 120},
        {{7}, 120, 160, 196, 160, 196, 120, 48},
        {{0, 0.25f, 1.5f}, 12, 12, 12, 12, 12, 12, 80},
        {{4, 0.5f, 1.5f}, 42, 68, 92, 102, 138, 63, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows.tecRank);
        EXPECT_EQ(c.windows.GetTimingWindow(S_RADIANT), c.sRadiant);
        EXPECT_EQ(c.windows.GetTimingWindow(RADIANT), c.radiant);
        EXPECT_EQ(c.windows.GetTimingWindow(SPARK), c.spark);
        EXPECT_EQ(c.windows.GetTimingWindow(OK), c.ok);
        EXPECT_EQ(c.windows.GetTimingWindow(OK, Looseness::Loose), c.loose);
        EXPECT_EQ(c.windows.GetTimingWindow(OK, Looseness::Tight), c.tight);
        EXPECT_EQ(c.windows.GetTimingWindow(MINE), c.mine);
    }
}

TEST(TimingWindows, OnlyAnEarlyPressIsAMash) {
    // Positive deviations are early. At rank 1 the SPARK window is 172 ms: 0.18 s late is already
    // a MISS, while 0.219 s early is still a MASH.
    const std::pair<float, Judgment> cases[] = {{0.047f, S_RADIANT}, {-0.049f, RADIANT}, {0.15f, SPARK},
                                                {0.219f, MASH},      {0.221f, MISS},     {-0.18f, MISS}};
    for (const auto& [dev, judgment] : cases) EXPECT_EQ(TimingWindows{1}.GetNoteJudgment(dev), judgment) << dev;
}

}  // namespace
}  // namespace vf
