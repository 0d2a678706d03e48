#pragma once

#include "platform/reflect/codec.h"

namespace vf {

struct Chart;

/// Converts between song time (seconds of audio) and the beats of a chart, under the player's audio offset.
/// Before the first beat, both run on with the first tempo.
class SyncManager {
public:
    static void Describe(Schema<SyncManager>& s);

    /// -1 for a chart without a tempo. Also leaves the tempo at that time in `GameState::CurrentBPM` and `CurrentBPS`.
    static float GetBeatAtTime(const Chart& chart, float time);

    /// For the beat of a stop, the time at which the stop begins.
    static float GetTimeAtBeat(const Chart& chart, float beat);

    /// The chart must have a tempo.
    static float GetBPMAtBeat(const Chart& chart, float beat);
};

}  // namespace vf
