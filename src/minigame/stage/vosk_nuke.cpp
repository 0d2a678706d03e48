/*
 * Files timed callbacks in one schedule and reads it twice per frame, in the normal and the late
 * step.
 */
#include "minigame/stage/vosk_nuke.h"

#include <utility>

#include "minigame/stage/stage_clock.h"

namespace vf {

void VoskNuke::At(float beat, std::function<void()> action, float until) {
    schedule.AddAction({beat, std::move(action), until});
}

void VoskNuke::During(float beat, std::function<void()> action, float end) {
    schedule.AddWindow({beat, std::move(action), end});
}

void VoskNuke::DuringLate(float beat, std::function<void()> action, float end) {
    schedule.AddLateWindow({beat, std::move(action), end});
}

void VoskNuke::OnUpdate() {
    // While paused the tables are not read, so even the windows that repeat in every frame stand
    // still.
    if (!GameState::paused) schedule.ReadTables(SongBeat());
}

void VoskNuke::OnLateUpdate() {
    if (!GameState::paused) schedule.ReadLateTables(SongBeat());
}

}  // namespace vf
