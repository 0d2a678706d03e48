#include "platform/input/event_stamps.h"

#include <algorithm>

#include <SDL.h>

#include "platform/input/input.h"

namespace vf {
namespace {

/// How far the clocks may drift apart, in seconds for each second.
constexpr double kMostDrift = 1e-4;
constexpr double kMillisecond = 1e-3;

}  // namespace

void EventStamps::Read() {
    const double now = Input::Now();
    ticks = SDL_GetTicks64();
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

double EventStamps::MomentOf(std::uint32_t stamp) const {
    // Stamps wrap after 49 days; the ticks of the last reading do not.
    const std::uint64_t millisecond = ticks - static_cast<std::uint32_t>(static_cast<std::uint32_t>(ticks) - stamp);
    const double begins = (earliest + latest) / 2 + static_cast<double>(millisecond) * kMillisecond;
    const double ends = std::min(begins + kMillisecond, Input::Now());
    return (std::min(begins, ends) + ends) / 2;
}

}  // namespace vf
