#include "platform/base/detached.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace vf {
namespace {

using namespace std::chrono_literals;

long ThreadCount() { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")); }

/// The threads left once those that were joined have gone: a joined thread stays listed for a moment after its join
/// returns, until the system has put it away, which takes longer on a busy machine.
long SettledThreadCount(long expected) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    long count = ThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        count = ThreadCount();
    }
    return count;
}

TEST(RunDetached, ClosingWaitsForTheWorkThatEnds) {
    const long before = ThreadCount();
    auto work = RunDetached([] {
        std::this_thread::sleep_for(50ms);
        return 2;
    });
    const auto start = std::chrono::steady_clock::now();
    JoinDetached(10s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(SettledThreadCount(before), before);
    EXPECT_EQ(work.get(), 2);
}

TEST(RunDetached, ClosingLeavesTheWorkThatDoesNotEndInTime) {
    const long before = ThreadCount();
    std::promise<void> release;
    auto stuck = RunDetached([held = release.get_future().share()] {
        held.wait();
        return 1;
    });
    auto quick = RunDetached([] { return 2; });

    const auto start = std::chrono::steady_clock::now();
    JoinDetached(100ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(SettledThreadCount(before + 1), before + 1);
    EXPECT_EQ(quick.get(), 2);

    release.set_value();
    EXPECT_EQ(stuck.get(), 1);
    JoinDetached(10s);
    EXPECT_EQ(SettledThreadCount(before), before);
}

}  // namespace
}  // namespace vf
