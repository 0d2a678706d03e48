#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vf {

/// Something to do at a beat, or throughout a window of beats.
struct ActionEntry {
    /// The persist beat of an action that is only worth doing on time.
    static constexpr float kOneShot = -1;

    ActionEntry(float time, std::function<void()> action, float persist = kOneShot)
        : aFunc(std::move(action)), fTime(time), fPersist(persist) {}

    std::function<void()> aFunc;
    float fTime;
    float fPersist;  ///< The beat before which a late arrival still fires it; for a window, its end.
};

/// Fires actions as the song passes their beats. The cursor never moves back, so nothing fires twice.
class BeatSchedule {
public:
    void AddAction(ActionEntry entry) { beatActions.push_back(std::move(entry)); }
    void AddWindow(ActionEntry entry) { beatUpdates.push_back(std::move(entry)); }
    void AddLateWindow(ActionEntry entry) { beatLateUpdates.push_back(std::move(entry)); }

    /// Call once all actions are added. Those on one beat keep their order.
    void SortTables();

    /// Fires the actions that have become due, then runs the open windows.
    void ReadTables(float beat);
    void ReadLateTables(float beat) const;

private:
    std::vector<ActionEntry> beatActions, beatUpdates, beatLateUpdates;
    size_t curActionB = 0;
    float lastBeat = -100;  ///< Before any song's start: the first frame fires every one-shot action already past.
};

}  // namespace vf
