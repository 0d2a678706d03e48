#include "platform/input/hand_over.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace vf {
namespace {

struct Case {
    const char* what;
    double pressed, handedAt;
    float delay;
};

TEST(HandOverWatch, CountsTheFramesThatWentByBeforeAPressWasHandedOver) {
    // Frames every 50 ms; the press is handed over with the frame at `handedAt`.
    for (const Case& c : {Case{"with the frame after it", 0.12, 0.15, 0}, Case{"two frames late", 0.02, 0.15, 0.1f},
                          Case{"as its frame began", 0.05, 0.15, 0.1f},
                          Case{"later than anyone waits", 0.02, 0.95, HandOverWatch::kLongest}}) {
        HandOverWatch watch;
        for (int frame = 0; frame * 0.05 <= c.handedAt + 1e-9; ++frame) watch.Frame(frame * 0.05);
        watch.Handed(c.pressed);
        EXPECT_NEAR(watch.Delay(), c.delay, 1e-6) << c.what;
    }
}

TEST(HandOverWatch, RemembersTheLongestDelayForAFewSeconds) {
    HandOverWatch watch;
    int frame = 0;
    const auto runTo = [&](double end) {
        for (; frame * 0.05 <= end + 1e-9; ++frame) watch.Frame(frame * 0.05);
    };
    runTo(1);
    watch.Handed(0.8);  // handed over 0.2 s after the frame that should have had it
    runTo(2);
    watch.Handed(1.97);
    EXPECT_NEAR(watch.Delay(), 0.2f, 1e-6) << "a later press on time leaves the delay as it was";
    runTo(4.5);
    EXPECT_EQ(watch.Delay(), 0) << "forgotten after three seconds";
}

}  // namespace
}  // namespace vf
