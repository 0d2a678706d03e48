/*
 * Handles the story screen's ways out, to the map and to other scenes. Both are ignored while a
 * scene change blocks input, and the map also during a chapter.
 */
#include "story/hub/story_ui.h"

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/widgets/sfx_player.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

/// The step of the first-time guidance that points at the map.
constexpr int kMapGuidance = 2;

}  // namespace

void StoryUI::Describe(Schema<StoryUI>& s) {
    s.Field("SFX", &StoryUI::SFX);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Operation("ShowMap", &StoryUI::ShowMap);
    s.Operation("Freeplay", &StoryUI::Freeplay);
    s.Operation("GoToNextScene", &StoryUI::GoToNextScene);
}

void StoryUI::ShowMap(const std::string& tabType) {
    if (SceneChange::BlocksInput() || CurrentStoryMode() == StoryMode::Chapter) return;
    // Set before the map opens, so that the map can find its tab.
    GameState::StoryTab = tabType;
    Novel::ShowUI(kMapUI);
    SFX->bigTick();
    // Only step 2 moves on, to 3, and is saved at once; at other steps opening the map saves
    // nothing.
    if (SaveManager::save.Railroad != kMapGuidance) return;
    ++SaveManager::save.Railroad;
    SaveManager::SaveData();
}

// Skips the folder choice when a folder is already set.
void StoryUI::Freeplay() { GoToNextScene(GameState::Folder != "None" ? "FancySongSelect" : "FolderSelect"); }

void StoryUI::GoToNextScene(const std::string& sceneName) {
    if (!SceneChange::BlocksInput()) SceneChange::Begin(sceneName);
}

}  // namespace vf
