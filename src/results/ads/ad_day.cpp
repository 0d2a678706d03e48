/*
 * Compares and counts ad days by rounding dates, shifted by the daily reset, to whole days.
 */
#include "results/ads/ad_day.h"

#include <chrono>

#include <fmt/core.h>

namespace vf {

using std::chrono::days;
using std::chrono::floor;

bool HasAdDayTurned(Date now, Date adWatchDate) {
    return floor<days>(now - TimeManager::DailyReset) > floor<days>(adWatchDate);
}

std::string AdDayCountdown(Date now) {
    const Date shifted = now - TimeManager::DailyReset;
    // A shifted time of 16:00:01 leaves 07:59:59; exactly on the turn, rounding up adds nothing
    // and 00:00:00 is left.
    const std::chrono::hh_mm_ss left(std::chrono::ceil<days>(shifted) - shifted);
    return fmt::format("({:02}:{:02}:{:02})", left.hours().count(), left.minutes().count(), left.seconds().count());
}

}  // namespace vf
