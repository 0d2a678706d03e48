#include "minigame/rules/beat_schedule.h"

#include <algorithm>

namespace vf {
namespace {

void RunWindows(const std::vector<ActionEntry>& windows, float beat) {
    for (const ActionEntry& window : windows)
        if (window.fTime <= beat && beat < window.fPersist) window.aFunc();
}

}  // namespace

void BeatSchedule::SortTables() { std::ranges::stable_sort(beatActions, {}, &ActionEntry::fTime); }

void BeatSchedule::ReadTables(float beat) {
    while (curActionB < beatActions.size() && beatActions[curActionB].fTime <= beat) {
        const ActionEntry& entry = beatActions[curActionB++];
        if (entry.fPersist < 0 ? entry.fTime > lastBeat : beat < entry.fPersist) entry.aFunc();
    }
    lastBeat = beat;
    RunWindows(beatUpdates, beat);
}

void BeatSchedule::ReadLateTables(float beat) const { RunWindows(beatLateUpdates, beat); }

}  // namespace vf
