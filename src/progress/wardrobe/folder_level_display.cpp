/*
 * Writes a folder's bond level to the label, as in "LV07", on waking, on request and whenever
 * WardrobeLoadedCount has changed.
 */
#include "progress/wardrobe/folder_level_display.h"

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void FolderLevelDisplay::Describe(Schema<FolderLevelDisplay>& s) {
    s.Field("character", &FolderLevelDisplay::character);
    s.Operation("updateLevel", &FolderLevelDisplay::updateLevel);
}

void FolderLevelDisplay::updateLevel() {
    // Noted even if no folder is found, so OnUpdate looks again only after the next change and not
    // on every frame.
    loadedCount = GameState::WardrobeLoadedCount;
    if (const Folder* folder = Wardrobe::getFolder(character))
        Get<Label>()->SetText(fmt::format("LV{:02}", folder->level));
}

void FolderLevelDisplay::OnWake() {
    if (character.empty()) character = GameState::Folder;
    updateLevel();
}

void FolderLevelDisplay::OnUpdate() {
    if (loadedCount != GameState::WardrobeLoadedCount) updateLevel();
}

}  // namespace vf
