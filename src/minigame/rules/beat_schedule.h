#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vf {

/// Something to do at a beat, or throughout a window of beats.
struct ActionEntry {
    /// The `until` of an action that is only worth doing on time.
    static constexpr float kOneShot = -1;

    ActionEntry(float beat, std::function<void()> action, float until = kOneShot)
        : action(std::move(action)), beat(beat), until(until) {}

    std::function<void()> action;
    float beat;
    float until;  ///< The beat before which a late arrival still fires it; for a window, its end.
};

/// Fires actions as the song passes their beats. The cursor never moves back, so nothing fires twice.
class BeatSchedule {
public:
    void AddAction(ActionEntry entry) { actions.push_back(std::move(entry)); }
    void AddWindow(ActionEntry entry) { windows.push_back(std::move(entry)); }
    void AddLateWindow(ActionEntry entry) { lateWindows.push_back(std::move(entry)); }

    /// Call once all actions are added. Those on one beat keep their order.
    void SortTables();
    /// Forgets every action and window, but not the beat of the last frame: what was due before it stays done, and
    /// only actions that persist catch up.
    void Clear();

    /// Fires the actions that have become due, then runs the open windows.
    void ReadTables(float beat);
    void ReadLateTables(float beat) const;

private:
    std::vector<ActionEntry> actions, windows, lateWindows;
    size_t nextAction = 0;
    float lastBeat = -100;  ///< Before any song's start: the first frame fires every one-shot action already past.
};

}  // namespace vf
