#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vf {

template <class T>
class Schema;

/// A moment in UTC.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

struct Birthday {
    std::chrono::month_day day;
    std::string_view name;
};

/// Network time, which the game's timers run on instead of the device clock. It is counted in milliseconds since
/// 1900-01-01 UTC.
class TimeManager {
public:
    /// There is no network time: nothing may be spent, refilled, granted or limited now.
    static constexpr double kNoTime = -1;

    static constexpr Date epoch = std::chrono::sys_days(std::chrono::year(1900) / 1 / 1);
    static constexpr std::chrono::milliseconds FullDay = std::chrono::days(1);
    /// One step of the bronze coin refill.
    static constexpr std::chrono::milliseconds CoinzTimer = std::chrono::hours(5);
    /// The time of day at which the rewarded-ad day turns.
    static constexpr std::chrono::milliseconds DailyReset = std::chrono::hours(8);

    static constexpr std::array<Birthday, 9> Birthdays = {{
        {std::chrono::January / 22, "Davezo"},
        {std::chrono::March / 14, "Sera"},
        {std::chrono::April / 1, "Grace"},
        {std::chrono::July / 30, "Duzuv"},
        {std::chrono::September / 9, "Zadadu"},
        {std::chrono::December / 25, "Hakuno"},
        {std::chrono::December / 29, "Vurev"},
        {std::chrono::August / 31, "Verix"},
        {std::chrono::February / 2, "Verix"},
    }};

    /// Real seconds since the application started.
    static inline float lastRequestTime = -999;
    /// The least seconds between two queries.
    static constexpr float requestLimit = 5;
    /// The device clock minus network time at the last successful query.
    static inline double lastKnownSystemDiff = 0;
    /// Whether the last query succeeded.
    static inline bool isOnline = false;

    static void Describe(Schema<TimeManager>& s);

    /// Network time, or `kNoTime`. Cheap, but for the one call in `requestLimit` seconds that waits for a server.
    static double NTPTime();

    /// Queries one server, given as "host" or "host:port". Network time, or `kNoTime`.
    static double connectToHost(const std::string& host);

    static double EstimateRealTime();

    /// The same moment on the device clock.
    static double NTPToLocalTime(double ntpTime) { return ntpTime + lastKnownSystemDiff; }

    /// To the nearest millisecond, and kept within the years 1 to 9999.
    static Date ParseDate(double milliseconds);
    static double ToMilliseconds(Date date) { return static_cast<double>((date - epoch).count()); }

    /// Whole seconds since 1970, plus the 10 that the age of an arcade link is measured with.
    static int64_t UnixEpochtime(double ntpMS);
};

}  // namespace vf
