#include "platform/input/event_stamps.h"

#include <algorithm>

namespace vf {
namespace {

/// How far the clocks may drift apart, in seconds for each second.
constexpr double kMostDrift = 1e-4;
constexpr double kMillisecond = 1e-3;

}  // namespace

void EventStamps::Read(double now, std::uint64_t readTicks) {
    ticks = readTicks;
    const double drift = kMostDrift * (now - lastRead);
    lastRead = now;
    // The millisecond that the ticks count began within the last millisecond.
    const double from = now - static_cast<double>(ticks + 1) * kMillisecond;
    const double to = now - static_cast<double>(ticks) * kMillisecond;
    earliest = std::max(earliest - drift, from);
    latest = std::min(latest + drift, to);
    if (earliest > latest) {
        earliest = from;
        latest = to;
    }
}

double EventStamps::MomentOf(std::uint32_t stamp, double takenAt) const {
    // Stamps wrap after 49 days, and may be a little later than the last reading, which does not wrap.
    const auto sinceReading = static_cast<std::int32_t>(stamp - static_cast<std::uint32_t>(ticks));
    const double millisecond = static_cast<double>(ticks) + sinceReading;
    const double begins = (earliest + latest) / 2 + millisecond * kMillisecond;
    const double ends = std::min(begins + kMillisecond, takenAt);
    return (std::min(begins, ends) + ends) / 2;
}

}  // namespace vf
