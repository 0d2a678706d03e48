#pragma once

#include <string_view>

namespace vf {

/// How fast the music plays under a challenge.
float MusicRateUnder(std::string_view challenge);

/// Everything that has a say in how fast the notes scroll.
struct ScrollWishes {
    float tempo = 120;  ///< The chart's.
    /// The player scrolls every song as if it had `targetTempo`, or else at `multiplier` times its own.
    bool followsTempo = false;
    float targetTempo = 120, multiplier = 1;
    std::string_view challenge;
    /// The pattern script's multiplier, which can also stand in place of all the above.
    float script = 1;
    bool scriptIsAbsolute = false;
};

/// In field units a beat.
float ScrollSpeedFor(const ScrollWishes& wishes);

}  // namespace vf
