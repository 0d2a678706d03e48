/*
 * Decides whether a battle may be left or restarted, and clears its state on retreat.
 */
#include "avatar/overlays/battle_exits.h"

#include <utility>

#include "core/state/game_state.h"
#include "story/story_mode.h"

namespace vf {

bool CanRetreat() { return !IsFinalChapterRunning() && !(GameState::StoryBattle && GameState::Tutorial); }

bool CanRestart() { return CanRetreat() && !GameState::SpentCoinz; }

std::string Retreat() {
    // The flag is cleared here, but its old value still decides the destination below.
    const bool wasTutorial = std::exchange(GameState::Tutorial, false);
    GameState::CurrentChallenge.reset();
    EndStoryBattle();

    if (wasTutorial || GameState::Folder == "None") return "FolderSelect";
    return GameState::uglySongSelect ? "SongSelect" : std::string(kSongSelectScene);
}

}  // namespace vf
