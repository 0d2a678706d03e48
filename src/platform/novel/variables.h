#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace vf {

/// The story's named texts. A whole number is its decimal text. Names that start with "G_" are the globals, which are
/// kept between runs in a file of the data folder.
class StoryVariables {
public:
    std::optional<std::string> Find(std::string_view name) const;
    /// Empty for a variable that does not exist.
    std::string Text(std::string_view name) const { return Find(name).value_or(""); }
    /// Nothing for a variable that does not exist or is no whole number.
    std::optional<int> Number(std::string_view name) const;

    void Set(const std::string& name, std::string value);
    /// These forget variables without telling the listeners or touching the file.
    void Clear();
    void ClearLocals();

    /// Replaces "{name}" by that variable's value. The values are not searched again.
    std::string Substitute(std::string_view text) const;

    static std::filesystem::path GlobalsPath();
    /// These log what goes wrong; a file that cannot be read counts as empty. Saving does nothing unless a global
    /// has changed.
    void LoadGlobals();
    void SaveGlobals();

    /// Gets the name on every `Set`, even of an equal value.
    Event<std::string> onSet;

private:
    std::map<std::string, std::string, std::less<>> values;
    bool globalsChanged = false;
};

}  // namespace vf
