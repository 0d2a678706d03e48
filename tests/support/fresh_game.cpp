/*
 * Isolates each test by pointing the game at a temporary data folder and putting its static state
 * back afterwards. The constructor takes a snapshot of GameState, which Relaunch restores along
 * with a blank save and wardrobe; the destructor relaunches before it returns the former folder.
 */
#include "support/fresh_game.h"

#include <memory>

#include "core/state/game_state.h"
#include "platform/reflect/schema.h"
#include "platform/storage/files.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

FreshGame::FreshGame() : formerDataFolder(DataFolder()), initialState(Value::Map()) {
    SetDataFolder(data.path);
    for (const FieldInfo& field : TypeOf<GameState>().fields)
        if (field.address) initialState.Set(field.name, field.type().Write(field.address(nullptr)));
}

FreshGame::~FreshGame() {
    Relaunch();
    SetDataFolder(formerDataFolder);
}

void FreshGame::Relaunch() {
    GameState::Reset();
    // Runs after Reset, so the snapshot has the last word on every field it holds.
    TypeOf<GameState>().Read(nullptr, initialState);
    SaveManager::save = Save();
    SaveManager::unsaved = false;
    SaveManager::failedRuns = 0;
    Wardrobe::wardrobeRecords = std::make_shared<WardrobeRecords>();
    Wardrobe::loaded = false;
    Wardrobe::eventTimers.clear();
    Wardrobe::tempOutfitID = Wardrobe::eventOutfitID = -1;
}

}  // namespace vf
