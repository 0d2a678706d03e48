#pragma once

#include <array>
#include <string>
#include <string_view>

// What the parts of the story scene share.
namespace vf {

/// What the story scene is doing, as the variable `StoryUISetting` tells.
enum class StoryMode { Hub, Chapter, Area };

StoryMode CurrentStoryMode();
void SetStoryMode(StoryMode mode);

/// Values of `Save::Chapter6Ready`.
enum FinalChapterState { kFirstPartDue = 2, kSecondPartDue, kEndingDue, kEndingSeen = 6 };

/// The final chapter cannot be left before its ending has been seen.
bool IsFinalChapterRunning();

/// Those with a song folder, in the order of every list of four.
inline constexpr std::array<std::string_view, 4> kStoryCharacters = {"Grace", "Sera", "Zadadu", "Hakuno"};

using FolderLevels = std::array<int, kStoryCharacters.size()>;
bool HasFolderLevels(const FolderLevels& needed);

inline constexpr int kChapterCount = 7;
/// The save's count of the finished parts of a chapter, and the name of the story variable that mirrors it.
int& ChapterProgress(int chapter);
std::string ChapterVariable(int chapter);

bool IsStoryInJapanese();
/// The name under which a script plays in the saved language.
std::string InSavedLanguage(std::string_view script);

/// Copies the story's choices into the save, and saves it with the wardrobe, which a turn of the story can change.
void SaveStory();

inline constexpr std::string_view kMapUI = "MapUI";

/// Ends the script in play, and puts up the hub's background, music and buttons.
void ReturnToHub();

/// Gives the player back their own outfit and folder.
void EndStoryBattle();

}  // namespace vf
