#pragma once

#include <string>

#include "progress/time/time_manager.h"

// The day by which rewarded adverts are counted. It turns at `TimeManager::DailyReset`.

namespace vf {

/// `adWatchDate` is as the wardrobe stores it: less the daily reset.
bool HasAdDayTurned(Date now, Date adWatchDate);

/// The time until it next turns, as "(07:59:59)".
std::string AdDayCountdown(Date now);

}  // namespace vf
