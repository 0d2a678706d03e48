#include "minigame/stage/vosk_nuke.h"

#include <utility>

#include "minigame/stage/stage_clock.h"

namespace vf {

void VoskNuke::mb(float beat, std::function<void()> action, float persist) {
    schedule.AddAction({beat, std::move(action), persist});
}

void VoskNuke::mpf(float beat, std::function<void()> action, float end) {
    schedule.AddWindow({beat, std::move(action), end});
}

void VoskNuke::mpfl(float beat, std::function<void()> action, float end) {
    schedule.AddLateWindow({beat, std::move(action), end});
}

void VoskNuke::OnUpdate() {
    if (!GameState::paused) schedule.ReadTables(SongBeat());
}

void VoskNuke::OnLateUpdate() {
    if (!GameState::paused) schedule.ReadLateTables(SongBeat());
}

}  // namespace vf
