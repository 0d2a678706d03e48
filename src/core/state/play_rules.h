#pragma once

#include <optional>

#include "core/state/play_enums.h"

namespace vf {

/// What the count-in does in one frame.
struct CountInCue {
    bool tick = false;
    std::optional<int> digit;
};

/// The cue for a frame that went from `lastBeat` to `beat`. The digits 3 to 0 show on the four beats before `target`;
/// the ticks are heard, so they move with the audio offset.
CountInCue CountInCueBetween(float lastBeat, float beat, float target, float offsetBeats);

/// Peak strength of the screen glitch for a hit that left `life`; 0 for none. It warns when one more bullet would kill.
float GlitchPeak(DamageType type, int life, int bulletDamage, bool lightGraphics);

}  // namespace vf
