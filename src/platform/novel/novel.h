#pragma once

#include <string_view>

#include "platform/novel/variables.h"

namespace vf {

/// The story engine, as the rest of the game sees it. Scripts are described in docs/story_scripts.md.
class Novel {
public:
    /// Ends the story that is running, if any, and forgets its variables. Scenes without a story call it as they wake.
    static void Shutdown();

    static StoryVariables& Variables();

    /// Names the object of a `NovelUI`. Throws when the scene has none of that name.
    static void ShowUI(std::string_view name);
    static void HideUI(std::string_view name);
};

}  // namespace vf
