#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace vf {

/// Starts the story from the top, in the language chosen beside it. It works the `Button` on its object, inside the
/// story's own title menu. Progress and the player's name stay.
class TitleNewGameButton final : public Component {
public:
    static void Describe(Schema<TitleNewGameButton>& s);

    void OnButtonClick();
    /// Clears the stage; the start script plays from the next frame on.
    void StartNewGameAsync();

private:
    void OnWake() override;
    Routine LeaveTitle();

    /// The set-up's start script, unless the scene names another.
    std::optional<std::string> startScriptName;
    RoutineHandle leaving;
};

}  // namespace vf
