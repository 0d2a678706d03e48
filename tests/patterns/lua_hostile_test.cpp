#include <gtest/gtest.h>

#include "support/hostile_scripts.h"

namespace vf {
namespace {

/// Processor seconds, so that a busy machine does not count against the script, with a frame of slack for the last
/// call before a check.
constexpr double kSlack = 1.0 / 60, kLoadSeconds = 0.3;
constexpr int kMostFrames = 2 * FrameBudget::kSpanFrames;

TEST(HostileScript, IsStoppedWithinItsLoadTime) {
    for (const HostileScript& script : HostileScripts()) {
        const HeldFor held = HoldAtLoad(script, kLoadSeconds);
        EXPECT_TRUE(held.failed) << script.name;
        EXPECT_LT(held.seconds, kLoadSeconds + kSlack) << script.name;
    }
}

TEST(HostileScript, NoFrameOutlastsTheBackstop) {
    for (const HostileScript& script : HostileScripts()) {
        const std::optional<HeldFor> held = HoldInFrames(script, kMostFrames);
        ASSERT_TRUE(held) << script.name << " could not be set up";
        EXPECT_TRUE(held->failed) << script.name;
        EXPECT_LT(held->seconds, FrameBudget::kFrameSeconds + kSlack) << script.name;
    }
}

}  // namespace
}  // namespace vf
