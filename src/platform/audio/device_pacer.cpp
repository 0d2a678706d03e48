#include "platform/audio/device_pacer.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

constexpr double kPeriodSeconds = 0.25;
constexpr double kCatchUpSeconds = 3;
constexpr double kMostStretch = 0.002;  // Under 4 cents.
/// Seconds. A greater lag means that the card dropped out, and the mix jumps rather than catching up.
constexpr double kMostLag = 0.012;

}  // namespace

MixSpan DevicePacer::Next(double now, std::size_t samples) {
    if (periodSeconds >= kPeriodSeconds) Correct();

    const double perSample = stretch / kMixRate;
    const double length = perSample * static_cast<double>(samples);
    const MixSpan span{mixedUntil.value_or(now - length), perSample};
    mixedUntil = span.start + length;
    leastLag = std::min(leastLag, now - *mixedUntil);
    periodSeconds += length;
    return span;
}

void DevicePacer::Correct() {
    if (std::abs(leastLag) > kMostLag) {
        *mixedUntil += leastLag;
    } else {
        stretch = 1 + std::clamp(leastLag / kCatchUpSeconds, -kMostStretch, kMostStretch);
    }
    leastLag = std::numeric_limits<double>::infinity();
    periodSeconds = 0;
}

}  // namespace vf
