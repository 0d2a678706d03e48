#pragma once

#include <string>
#include <string_view>

#include "platform/novel/variables.h"

namespace vf {

class NovelAudio;
class NovelStage;
class NovelUI;
class ScriptPlayer;

/// The story engine, as the rest of the game sees it. Scripts are described in docs/story_scripts.md.
class Novel {
public:
    static void Describe(Schema<Novel>& s);

    /// Starts the engine on the scene's `ScriptPlayer`, `NovelStage` and `NovelAudio`. On the next frame it reads the
    /// globals, initialises every `NovelUI` and raises `onInitialized`.
    static void Initialize();
    /// Ends the story that is running, if any, and forgets its variables. Scenes without a story call it as they wake.
    static void Shutdown();
    /// Clears the stage, the music, the script in play and every variable but the globals.
    static void ResetState();

    static StoryVariables& Variables();
    /// These three throw unless the engine is running.
    static ScriptPlayer& Player();
    static NovelStage& Stage();
    static NovelAudio& Audio();

    /// These name the object of a `NovelUI`, and throw when the scene has none of that name.
    static NovelUI& UI(std::string_view name);
    static void ShowUI(std::string_view name);
    static void HideUI(std::string_view name);

    /// The language in which a new story starts. It does not change that of the rest of the game.
    static const std::string& SelectedLocale();
    static void SelectLocale(std::string_view tag);

    static inline Event<> onInitialized, onLocaleSelected;
};

}  // namespace vf
