#pragma once

#include <filesystem>

namespace vf {

/// Steps the engine under the control of a Lua script, after one first frame. Throws when the script fails.
void RunPlaytest(const std::filesystem::path& script);

}  // namespace vf
