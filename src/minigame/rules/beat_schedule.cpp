/*
 * Fires sorted actions through a cursor and runs each open window on every read.
 */
#include "minigame/rules/beat_schedule.h"

#include <algorithm>

namespace vf {
namespace {

void RunWindows(const std::vector<ActionEntry>& windows, float beat) {
    for (const ActionEntry& window : windows)
        if (window.beat <= beat && beat < window.until) window.action();
}

}  // namespace

void BeatSchedule::SortTables() { std::ranges::stable_sort(actions, {}, &ActionEntry::beat); }

void BeatSchedule::Clear() {
    actions.clear();
    windows.clear();
    lateWindows.clear();
    nextAction = 0;
}

void BeatSchedule::ReadTables(float beat) {
    while (nextAction < actions.size() && actions[nextAction].beat <= beat) {
        const ActionEntry& entry = actions[nextAction++];
        // If the last frame was at beat 5 and this one is at 6, an action at 4 is skipped as a
        // one-shot but fires with an until of 8.
        if (entry.until < 0 ? entry.beat > lastBeat : beat < entry.until) entry.action();
    }
    lastBeat = beat;
    RunWindows(windows, beat);
}

void BeatSchedule::ReadLateTables(float beat) const { RunWindows(lateWindows, beat); }

}  // namespace vf
