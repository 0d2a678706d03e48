#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "platform/audio/voice.h"

namespace vf {

/// Decides which stretch of the audio clock each of a sound card's buffers gets.
///
/// A card's crystal never quite agrees with the clock that frames are timed by. Rather than let a song's position
/// drift or stutter after the card, the mix is stretched by an inaudible amount so that the sound follows the clock.
class DevicePacer {
public:
    /// The span of a buffer of `samples` that the card asks for at `now`. It ends at about `now`.
    MixSpan Next(double now, std::size_t samples);

private:
    void Correct();

    std::optional<double> mixedUntil;
    double stretch = 1;

    // Callbacks come late and in bursts, but never early, so the least lag of a period is the true one.
    double leastLag = std::numeric_limits<double>::infinity();
    double periodSeconds = 0;
};

}  // namespace vf
