/*
 * Runs TimeManager against two local responders, a primary and a fallback, whose replies each test
 * chooses. UseServers enters their addresses in the product settings and makes the next request
 * due, and TimeAfter moves the game's clock before it asks. The settings and TimeManager's fields
 * are static, so TearDown resets them for the next test.
 */
#include "progress/time/time_manager.h"

#include <cmath>
#include <initializer_list>
#include <thread>

#include <gtest/gtest.h>

#include "platform/assets/product_settings.h"
#include "platform/net/network.h"
#include "platform/time/time.h"
#include "support/captured_log.h"
#include "support/time_responder.h"

namespace vf {
namespace {

using namespace std::chrono;

// Seconds since 1900, as NTP counts them, which falls in 2023. The value fits 32 bits only without
// a sign.
constexpr uint32_t kSeconds = 3'900'000'000;
constexpr double kTime = kSeconds * 1000.0;

class NetworkTime : public testing::Test {
protected:
    void SetUp() override { UseServers({primary.Address(), fallback.Address()}); }
    void TearDown() override {
        UseServers({});
        TimeManager::isOnline = false;
    }

    static void UseServers(std::initializer_list<std::string> servers) {
        Value list = Value::List();
        for (const std::string& server : servers) list.Add(server);
        ProductSettings::Set("time_servers", list);
        // Far enough in the past that the next call may query at once.
        TimeManager::lastRequestTime = -999;
    }

    static double TimeAfter(double seconds) {
        Time::Advance(seconds);
        return TimeManager::NTPTime();
    }

    TimeResponder primary, fallback;
};

TEST_F(NetworkTime, QueriesOnceInFiveSecondsAndEstimatesInBetween) {
    // The fraction counts in units of 1/2^32 of a second, so 2^31 is half a second, or 500 ms.
    primary.SetReply(TimeResponder::Packet(kSeconds, 1u << 31));
    EXPECT_EQ(TimeManager::NTPTime(), kTime + 500);

    primary.SetReply(TimeResponder::Packet(kSeconds + 3600, UINT32_MAX));
    // Still inside the five seconds, so the new reply is not fetched. The estimate does not follow
    // the 4.9 seconds of the game's clock, or it would miss this tolerance.
    EXPECT_NEAR(TimeAfter(4.9), kTime + 500, 1000);
    EXPECT_EQ(primary.queries, 1);
    // Now 5.1 seconds have passed and the server is asked again. The largest fraction is cut down
    // to 999 ms, not rounded up to a full second.
    EXPECT_EQ(TimeAfter(0.2), kTime + 3'600'999);
    EXPECT_EQ(fallback.queries, 0);

    const double deviceTime = TimeManager::ToMilliseconds(floor<milliseconds>(system_clock::now()));
    EXPECT_NEAR(TimeManager::NTPToLocalTime(kTime + 3'600'999), deviceTime, 1000);

    Network::enabled = false;
    EXPECT_EQ(TimeManager::NTPTime(), TimeManager::kNoTime);
    Network::enabled = true;
    // Switching the network off gave no time, but did not clear this flag.
    EXPECT_TRUE(TimeManager::isOnline);
}

TEST_F(NetworkTime, AnUnsoundServerGivesWayToTheFallback) {
    // One second behind the fallback, so accepting any reply made from it would show in the
    // result.
    const std::string sound = TimeResponder::Packet(kSeconds - 1);
    fallback.SetReply(TimeResponder::Packet(kSeconds));
    // In turn: an empty reply, one byte short of the 48 of a packet, a first byte that marks a
    // client's request, a stratum of 0, and a time of 0.
    for (const std::string& reply : {std::string(), sound.substr(0, 47), "\x1B" + sound.substr(1),
                                     std::string(sound).replace(1, 1, 1, '\0'), TimeResponder::Packet(0)}) {
        primary.SetReply(reply);
        EXPECT_EQ(TimeAfter(6), kTime);
    }
    UseServers({"127.0.0.1:none", fallback.Address()});
    EXPECT_EQ(TimeManager::NTPTime(), kTime);

    const CapturedLog log;
    UseServers({"unknown.invalid", fallback.Address()});
    EXPECT_EQ(TimeManager::NTPTime(), kTime);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("Could not get NTP time with exception: Could not look up unknown.invalid"))
        << log.lines[0];
}

TEST_F(NetworkTime, SilentServersGiveNoTimeAndAreNotWaitedForTwice) {
    EXPECT_EQ(TimeManager::NTPTime(), TimeManager::kNoTime);
    fallback.SetReply(TimeResponder::Packet(kSeconds));
    EXPECT_EQ(TimeAfter(1), TimeManager::kNoTime);
    // The call one second later sent nothing, as the failed attempt also counts towards the five
    // seconds.
    EXPECT_EQ(fallback.queries, 1);

    // Waiting out the silent primary would have brought the fallback's time with this call.
    EXPECT_EQ(TimeAfter(5), TimeManager::kNoTime);
    double time = TimeManager::kNoTime;
    // The game's clock stands still here, so no new query falls due. The time comes from the one
    // already under way, which gets up to ten seconds.
    for (int wait = 0; wait < 1000 && time == TimeManager::kNoTime; ++wait) {
        std::this_thread::sleep_for(milliseconds(10));
        time = TimeManager::NTPTime();
    }
    EXPECT_EQ(time, kTime);
}

TEST(TimeManager, ConvertsDates) {
    EXPECT_EQ(TimeManager::ParseDate(0), sys_days(1900y / 1 / 1));
    // Fractions of a millisecond are rounded, here 0.6 up to 1.
    EXPECT_EQ(TimeManager::ToMilliseconds(TimeManager::ParseDate(kTime + 0.6)), kTime + 1);
    // Times beyond the calendar stop at its last day, and NaN gives the first day of year 1.
    EXPECT_EQ(TimeManager::ParseDate(1e300), sys_days(9999y / 12 / 31));
    EXPECT_EQ(TimeManager::ParseDate(NAN), sys_days(1y / 1 / 1));
    // From 1900 to 1970 it is 2,208,988,800,000 ms, and the result runs ten seconds ahead of Unix
    // time. A further 1,999 ms count as one whole second, which gives 11.
    EXPECT_EQ(TimeManager::UnixEpochtime(2'208'988'800'000), 10);
    EXPECT_EQ(TimeManager::UnixEpochtime(2'208'988'801'999), 11);
}

}  // namespace
}  // namespace vf
