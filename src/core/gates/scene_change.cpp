/*
 * Leaves a scene by closing its gates and starting a routine on them that loads the next scene and
 * activates it once they are shut. The reference to those gates doubles as the flag that a change
 * is under way.
 */
#include "core/gates/scene_change.h"

#include "core/gates/transition_gates.h"
#include "core/state/game_state.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The gates that have closed for a scene change. They go with their scene, which ends the change.
Ref<TransitionGates> closingGates;

// Takes the name by value, so that the routine still owns it after Begin has returned.
Routine LoadBehindGates(std::string scene, SongState songState) {
    if (songState == SongState::ClearFirst) GameState::Reset();
    const Scenes::HeldLoad load = Scenes::LoadHeld(std::move(scene));
    co_await Seconds(TransitionGates::transitionTime);
    if (songState == SongState::ClearLast) GameState::Reset();
    load.Activate();
}

}  // namespace

void SceneChange::Begin(std::string scene, SceneChangeOptions options) {
    if (IsUnderWay()) return;
    closingGates = GameState::Gates;
    // Must come before the routine starts: the title card reads the current song and chart, which
    // a ClearFirst reset may clear.
    closingGates->CloseTheGates(options.titleCard);
    if (options.hideBanner) onHideBanner();
    Time::scale = 1;
    closingGates->Start(LoadBehindGates(std::move(scene), options.songState));
}

bool SceneChange::IsUnderWay() { return static_cast<bool>(closingGates); }

bool SceneChange::BlocksInput() { return IsUnderWay() || !GameState::assetsLoaded || GameState::GatesClosed; }

}  // namespace vf
