#include "platform/input/event_stamps.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace vf {
namespace {

/// Reads the ticks of a clock that counted its millisecond 0 from `start` on ours, at each of `moments`.
EventStamps ReadAt(double start, std::initializer_list<double> moments, std::uint64_t firstTick = 0) {
    EventStamps stamps;
    for (const double now : moments)
        stamps.Read(now, firstTick + static_cast<std::uint64_t>(std::floor((now - start) * 1000)));
    return stamps;
}

TEST(EventStamps, PlaceAnEventWithinItsMillisecondAndBeforeItWasTaken) {
    // Read at every fifth of a millisecond, the last exactly as millisecond 60 begins.
    const EventStamps stamps = ReadAt(2, {2.0101, 2.0203, 2.0305, 2.0407, 2.0509, 2.06});
    struct Case {
        std::uint32_t stamp;
        double takenAt, moment;
    };
    // Queued long before it was taken; queued in the millisecond of the last reading, and in the one after it.
    for (const auto [stamp, takenAt, moment] :
         {Case{55, 2.07, 2.0555}, Case{60, 2.0603, 2.06015}, Case{61, 2.0618, 2.0614}, Case{62, 2.0621, 2.06205}})
        EXPECT_NEAR(stamps.MomentOf(stamp, takenAt), moment, 1e-4) << "stamp " << stamp;
}

TEST(EventStamps, FollowTheTicksAcrossTheirWrap) {
    constexpr std::uint64_t kLastBeforeWrap = 0xFFFF'FFFF;
    const EventStamps stamps = ReadAt(2, {2.0002, 2.0008}, kLastBeforeWrap);
    EXPECT_NEAR(stamps.MomentOf(0xFFFF'FFFE, 2.002), 1.9995, 1e-4);
    EXPECT_NEAR(stamps.MomentOf(0, 2.002), 2.0015, 1e-4);
}

TEST(EventStamps, StartAgainWhenTheClocksPartWays) {
    EventStamps stamps = ReadAt(2, {2.0002, 2.0008});
    stamps.Read(10.5, 8505);  // Their millisecond 0 now lies 5 ms earlier on ours, and 8505 began just now.
    EXPECT_NEAR(stamps.MomentOf(8505, 10.6), 10.5, 1e-4);
}

}  // namespace
}  // namespace vf
