/*
 * Follows two held columns through lifting, handing over to another finger and breaking.
 */
#include "core/judging/hold_bindings.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

TEST(HoldBindings, TheLastFingerToLiftCanBeReplaced) {
    HoldBindings holds(4);
    holds.Bind(0, 1);
    holds.Bind(1, 3);
    const auto frame = [&](int finger, bool down) { return holds.OutlastsGrace(finger, down, 0.03f, 0.05f); };

    // The frame that first sees a lift adds no time, so finger 0 stands at 0, 0.03 and then 0.06
    // s, past the 0.05 s grace only on its third frame.
    EXPECT_FALSE(frame(0, false) || frame(1, true));
    EXPECT_FALSE(frame(0, false) || frame(1, false));
    EXPECT_EQ(holds.LastLifted(), 1);

    holds.HandOver(1, 5);
    EXPECT_EQ(holds.FingerOf(3), 5);
    EXPECT_FALSE(holds.IsHolding(1));

    EXPECT_TRUE(frame(0, false));
    holds.Break(0);
    EXPECT_EQ(holds.FingerOf(1), HoldBindings::kBroken);
    EXPECT_EQ(holds.LastLifted(), std::nullopt);
}

}  // namespace
}  // namespace vf
