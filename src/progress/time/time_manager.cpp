/*
 * Gets network time from a list of servers and carries it forward on the device clock. NTPTime is
 * the entry: it queries through connectToHost at most once in requestLimit seconds, and in between
 * answers with EstimateRealTime if the last query succeeded. After a slow failure, StillSilent
 * holds further queries back until a background probe succeeds. Failures come back as kNoTime,
 * which callers must test for before they calculate.
 */
#include "progress/time/time_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <vector>

#include "platform/assets/product_settings.h"
#include "platform/base/log.h"
#include "platform/net/network.h"
#include "platform/net/sntp.h"
#include "platform/reflect/schema.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using namespace std::chrono;

constexpr int64_t kUnixLeadSeconds = 10;
constexpr Date kFirstDate = sys_days(year(1) / 1 / 1);
constexpr Date kLastDate = sys_days(year(9999) / 12 / 31);

/// A failed query that took this long has met servers that are silent, as behind a firewall.
constexpr milliseconds kNoticeableStall{100};

/// Waiting for silent servers again and again would freeze the menus, so they are probed in the background instead,
/// and queried only once one has answered.
struct {
    bool active = false;
    std::future<bool> probe;
} silence;

float SecondsSinceStart() { return static_cast<float>(Time::Real()); }

double DeviceTime() { return TimeManager::ToMilliseconds(floor<milliseconds>(system_clock::now())); }

// Without a port, find gives npos and substr keeps the whole name.
bool CanReach(const std::string& server) { return Network::CanReach(server.substr(0, server.find(':'))); }

bool StillSilent(const std::vector<std::string>& servers) {
    if (!silence.probe.valid()) silence.probe = ProbeTimeServers(servers);
    if (silence.probe.wait_for(seconds(0)) != std::future_status::ready) return true;
    // get() leaves the future invalid, so a later call starts a new probe; stamping
    // lastRequestTime puts that off by requestLimit seconds.
    silence.active = !silence.probe.get();
    if (silence.active) TimeManager::lastRequestTime = SecondsSinceStart();
    return silence.active;
}

}  // namespace

void TimeManager::Describe(Schema<TimeManager>& s) {
    s.Field("lastRequestTime", &lastRequestTime);
    s.Field("lastKnownSystemDiff", &lastKnownSystemDiff);
    s.Field("isOnline", &isOnline);
    s.Operation("NTPTime", &NTPTime);
    s.Operation("connectToHost", &connectToHost);
    s.Operation("EstimateRealTime", &EstimateRealTime);
    s.Operation("NTPToLocalTime", &NTPToLocalTime);
    s.Operation("UnixEpochtime", &UnixEpochtime);
}

double TimeManager::NTPTime() {
    const std::vector<std::string> servers = ProductSettings::List("time_servers");
    // none_of is also true for an empty list, which therefore gives kNoTime.
    if (std::none_of(servers.begin(), servers.end(), CanReach)) return kNoTime;
    const float now = SecondsSinceStart();
    if (requestLimit > now - lastRequestTime) return isOnline ? EstimateRealTime() : kNoTime;
    if (silence.active && StillSilent(servers)) return kNoTime;

    lastRequestTime = now;
    const auto start = steady_clock::now();
    for (const std::string& server : servers)
        if (const double time = connectToHost(server); time != kNoTime) return time;
    isOnline = false;
    // Timed over all servers together: a round that fails within 30 ms is simply repeated after
    // the limit, while one that hung for 2 s must wait for a probe.
    silence.active = steady_clock::now() - start > kNoticeableStall;
    return kNoTime;
}

double TimeManager::connectToHost(const std::string& host) {
    try {
        const auto reply = AskTimeServer(host);
        if (!reply) return kNoTime;
        const auto time = static_cast<double>(*reply);
        // With the device at 10,000 and the server at 9,400 the difference is 600, so when the
        // device shows 12,000, EstimateRealTime gives 11,400. It is stored before the sync, so
        // that conversions made there already use it.
        lastKnownSystemDiff = DeviceTime() - time;
        Wardrobe::syncLocalTimer(time);
        isOnline = true;
        return time;
    } catch (const std::exception& error) {
        Log::Warn("Could not get NTP time with exception: {}", error.what());
        return kNoTime;
    }
}

double TimeManager::EstimateRealTime() { return DeviceTime() - lastKnownSystemDiff; }

Date TimeManager::ParseDate(double milliseconds) {
    // Times also come from saved files, which may hold any number.
    const double bounded = std::fmin(std::fmax(milliseconds, ToMilliseconds(kFirstDate)), ToMilliseconds(kLastDate));
    // fmax passes over a NaN, which so becomes the first date, and the bounds keep llround within
    // its range.
    return epoch + Date::duration(std::llround(bounded));
}

int64_t TimeManager::UnixEpochtime(double ntpMS) {
    // Date() is the start of 1970, so 5,500 ms after it gives 5 + 10 = 15.
    return static_cast<int64_t>((ntpMS - ToMilliseconds(Date())) / 1000) + kUnixLeadSeconds;
}

}  // namespace vf
