/*
 * Walks the tempo segments and stops of a chart to turn seconds into beats and back. Both
 * directions rely on segments and stops being sorted by beat, and they apply the audio offsets
 * with opposite signs.
 */
#include "core/chart/sync_manager.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "core/chart/chart.h"
#include "core/state/game_state.h"

namespace vf {

float SyncManager::GetBeatAtTime(const Chart& chart, float time) {
    float remaining = GameState::GlobalOffset + time + chart.songoffset;
    for (std::size_t i = 0; i < chart.bpms.size(); ++i) {
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == chart.bpms.size();
        const float start = chart.bpms[i].fStartBeat;
        const float end = isLast ? std::numeric_limits<float>::max() : chart.bpms[i + 1].fStartBeat;
        const float bps = chart.bpms[i].fBPS();
        // Written for each segment entered, so the last one reached is what stays. A chart without
        // tempos leaves both values untouched.
        GameState::CurrentBPM = chart.bpms[i].fBPM;
        GameState::CurrentBPS = bps;

        for (const StopSegment& stop : chart.stops) {
            // A stop on the border between two tempos belongs to the earlier one.
            if ((!isFirst && stop.fStartBeat <= start) || stop.fStartBeat > end) continue;
            // Seconds from the segment's start to the stop, without earlier stops, whose lengths
            // have already been taken off `remaining`. At 2 beats per second with a 1 second stop
            // at beat 4, 2.5 seconds leave 1.5, which is within 2, so the beat stays 4; 3.5
            // seconds leave 2.5, which gives beat 5.
            const float untilStop = (stop.fStartBeat - start) / bps;
            if (remaining <= untilStop) break;
            remaining -= stop.fLength;
            if (remaining <= untilStop) return stop.fStartBeat;
        }

        if (isLast || remaining <= (end - start) / bps) return start + remaining * bps;
        remaining -= (end - start) / bps;
    }
    return -1;
}

float SyncManager::GetTimeAtBeat(const Chart& chart, float beat) {
    float time = 0 - GameState::GlobalOffset - chart.songoffset;
    for (const StopSegment& stop : chart.stops) {
        if (beat <= stop.fStartBeat) break;
        time += stop.fLength;
    }

    float remaining = beat;
    for (std::size_t i = 0; i < chart.bpms.size(); ++i) {
        const bool isLast = i + 1 == chart.bpms.size();
        // A negative beat is smaller than the segment, so it is used up here at the first tempo
        // and gives an earlier time.
        const float beats =
            isLast ? remaining : std::min(chart.bpms[i + 1].fStartBeat - chart.bpms[i].fStartBeat, remaining);
        time += beats / chart.bpms[i].fBPS();
        remaining -= beats;
        if (remaining <= 0) break;
    }
    return time;
}

float SyncManager::GetBPMAtBeat(const Chart& chart, float beat) {
    float bpm = chart.bpms.at(0).fBPM;
    for (const BPMSegment& segment : chart.bpms)
        if (segment.fStartBeat <= beat) bpm = segment.fBPM;
    return bpm;
}

}  // namespace vf
