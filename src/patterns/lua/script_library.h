#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where pattern scripts and their modules come from. A name has dots between its folders: "sections.poler".
namespace vf {

/// From content/patterns. Anything up to the last slash of the name is dropped, unless that is its first character.
std::optional<std::string> FindPackagedScript(std::string_view name);

/// From the data folder, which no name can leave.
std::optional<std::string> FindPlayerScript(std::string_view name);

/// Nothing for what is unreadable, is no plain file, or is too large to be a script.
std::optional<std::string> ReadScriptFile(const std::string& path);

}  // namespace vf
