#pragma once

#include <string>

#include "platform/novel/ui/novel_ui.h"

namespace vf {

/// What the script player needs of the panel that `@input` shows.
class VariableInputUI : public NovelUI {
public:
    /// Asks for the variable's value. With `playOnSubmit` the panel then calls `ScriptPlayer::Resume`.
    virtual void Show(const std::string& variableName, const std::string& summary, const std::string& predefinedValue,
                      bool playOnSubmit) = 0;
};

}  // namespace vf
