/*
 * Checks when a new ad day begins and what the countdown to it shows.
 */
#include "results/ads/ad_day.h"

#include <chrono>

#include <gtest/gtest.h>

namespace vf {
namespace {

using namespace std::chrono_literals;

TEST(AdDay, TurnsAtEightInTheMorning) {
    const Date newYear = std::chrono::sys_days(2024y / 1 / 1);
    const Date watched = newYear + 7h - TimeManager::DailyReset;
    const struct {
        Date now;
        bool turned;
        const char* countdown;
    } cases[] = {
        {newYear + 1ms, false, "(07:59:59)"},      {newYear + 7h + 30min, false, "(00:30:00)"},
        {newYear + 8h, true, "(00:00:00)"},        {newYear + 8h + 1s, true, "(23:59:59)"},
        {newYear + 24h * 365, true, "(08:00:00)"},
    };
    // Part seconds are cut off, so 1 ms past midnight shows 07:59:59. As 2024 is a leap year, 365
    // days on is midnight again, with 8 hours left.
    for (const auto& [now, turned, countdown] : cases) {
        EXPECT_EQ(HasAdDayTurned(now, watched), turned) << countdown;
        EXPECT_EQ(AdDayCountdown(now), countdown);
    }
}

}  // namespace
}  // namespace vf
