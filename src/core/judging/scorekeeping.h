#pragma once

#include <optional>

#include "core/state/play_enums.h"

// What a hit or a miss does to the score, the avatar and the boss, whichever kind of note it was.

namespace vf {

/// The avatar's beam for a hit: bowed sideways by `offset`, or a slash at that angle.
struct HitBeam {
    float offset = 0;
    bool slash = false;
};

/// Counts the hit, damages the boss and fires the beam.
void CountHit(Judgment judge, HitBeam beam, bool playHitsound);
/// Counts the miss and damages the avatar.
void CountMiss(bool tapNote);

/// Under some challenges and abilities a hit hurts. If something absorbs that, the hit becomes a perfect one.
Judgment processJudgmentBatsu(Judgment baseJudge);
/// Spends whatever can turn a miss into a hit, and gives that hit's judgment.
std::optional<Judgment> checkMiss();

}  // namespace vf
