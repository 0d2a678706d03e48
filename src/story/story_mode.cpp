/*
 * Reads and writes the story's state, which is spread over the script variables and the save. The
 * mode is held as text in a script variable, while chapter progress has a field in the save and a
 * variable that mirrors it. ReturnToHub and EndStoryBattle undo what a script or a battle has set
 * up.
 */
#include "story/story_mode.h"

#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/folder.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr const char* kModeVariable = "StoryUISetting";
/// By `StoryMode`.
constexpr const char* kModeNames[] = {"Buttons", "Viewpoint", "Area"};

// Indexed by chapter. Raising kChapterCount without adding a field still compiles, but leaves a
// null member pointer at the end.
constexpr std::array<int Save::*, kChapterCount> kProgressFields = {
    &Save::Chapter0Progress, &Save::Chapter1Progress, &Save::Chapter2Progress, &Save::Chapter3Progress,
    &Save::Chapter4Progress, &Save::Chapter5Progress, &Save::Chapter6Progress};

const char* NameOf(StoryMode mode) { return kModeNames[static_cast<int>(mode)]; }

}  // namespace

// An unset or unknown name counts as Hub.
StoryMode CurrentStoryMode() {
    const std::string name = Novel::Variables().Text(kModeVariable);
    for (const StoryMode mode : {StoryMode::Chapter, StoryMode::Area})
        if (name == NameOf(mode)) return mode;
    return StoryMode::Hub;
}

void SetStoryMode(StoryMode mode) { Novel::Variables().Set(kModeVariable, NameOf(mode)); }

// True from 2 to 5, false from 6 on.
bool IsFinalChapterRunning() {
    return SaveManager::save.Chapter6Ready >= kFirstPartDue && SaveManager::save.Chapter6Ready < kEndingSeen;
}

// `needed` follows the order of kStoryCharacters, and a level equal to the needed one is enough.
// Each of the four must have a folder, as the pointer is used unchecked.
bool HasFolderLevels(const FolderLevels& needed) {
    for (size_t i = 0; i < needed.size(); ++i)
        if (Wardrobe::getFolder(kStoryCharacters[i])->level < needed[i]) return false;
    return true;
}

// Returns a reference into the save, so assigning to it changes the save in memory. A chapter
// outside 0 to 6 throws.
int& ChapterProgress(int chapter) { return SaveManager::save.*kProgressFields.at(chapter); }
std::string ChapterVariable(int chapter) { return "G_chapter_" + std::to_string(chapter); }

bool IsStoryInJapanese() { return SaveManager::save.Locale == "ja"; }

std::string InSavedLanguage(std::string_view script) {
    return std::string(script) += IsStoryInJapanese() ? Script::kJapaneseSuffix : "";
}

void SaveStory() {
    SaveManager::SaveStoryGlobals();
    Wardrobe::saveWardrobeData();
}

void ReturnToHub() {
    Novel::Player().HidePrinters();
    Novel::Stage().SetBackground("office");
    Novel::Audio().PlayMusic("daytime");
    Novel::Stage().HideAllCharacters();
    Novel::Player().Stop();
    // The script has been stopped by now, so no chapter is left to name.
    Novel::Variables().Set("chapter", "");
    SetStoryMode(StoryMode::Hub);
}

void EndStoryBattle() {
    GameState::StoryBattle = false;
    Wardrobe::clearTempOutfit();
    GameState::ReturnFolder();
}

}  // namespace vf
