#include "avatar/overlays/battle_exits.h"

#include <utility>

#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

bool CanRetreat() {
    const bool finalChapter = SaveManager::save.Chapter6Ready >= 2 && SaveManager::save.Chapter6Ready <= 5;
    return !finalChapter && !(GameState::StoryBattle && GameState::Tutorial);
}

bool CanRestart() { return CanRetreat() && !GameState::SpentCoinz; }

std::string Retreat() {
    const bool wasTutorial = std::exchange(GameState::Tutorial, false);
    GameState::StoryBattle = false;
    GameState::CurrentChallenge.reset();
    Wardrobe::clearTempOutfit();
    if (GameState::CachedFolder != "n/a") GameState::Folder = std::exchange(GameState::CachedFolder, "n/a");

    if (wasTutorial || GameState::Folder == "None") return "FolderSelect";
    return GameState::uglySongSelect ? "SongSelect" : std::string(kSongSelectScene);
}

}  // namespace vf
