#pragma once

#include <string>
#include <string_view>

#include "core/state/game_state.h"

namespace vf {

/// Where a screen around a battle leads when `scene` is asked for. A story battle returns to the story, and the
/// developer song select stands in for the usual one.
inline std::string WayBack(std::string_view scene) {
    if (GameState::StoryBattle) return "ExampleStorySelect";
    return std::string(GameState::uglySongSelect && scene == "FancySongSelect" ? "SongSelect" : scene);
}

}  // namespace vf
