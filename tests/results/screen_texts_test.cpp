/*
 * Checks the text that the result screen prints: the frames in which a number's digits roll into
 * place, and the markup that shrinks a rating's tenths.
 */
#include <gtest/gtest.h>

#include "results/screen/grade_pane.h"
#include "results/screen/rolling_text.h"

namespace vf {
namespace {

TEST(ResultTexts, DigitsRollFromTheLeftAroundThePoint) {
    const auto whole = RollingFrames("42");
    ASSERT_EQ(whole.size(), 21u);
    // Ten frames for each digit and one for the finished text make 21.
    EXPECT_EQ(whole[9] + whole[10] + whole[20], "9 4042");

    const auto decimal = RollingFrames("05.50");
    ASSERT_EQ(decimal.size(), 42u);
    EXPECT_EQ(decimal[0], "0 .  ");
    EXPECT_EQ(decimal[20], decimal[19]);
    EXPECT_EQ(decimal[21], "05.0 ");
    EXPECT_EQ(decimal.back(), "05.50");
}

TEST(ResultTexts, RatingsShowTheirTenthsInSmallPrint) {
    EXPECT_EQ(RatingText(9.5f), "09<size=\"20\">.5</size>");
    EXPECT_EQ(RatingText(12.05f), "12");
}

}  // namespace
}  // namespace vf
