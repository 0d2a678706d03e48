#pragma once

#include <filesystem>

#include "platform/base/math.h"
#include "platform/reflect/value.h"

namespace vf {

/// Where a finger touches the object at `path`, in canvas pixels from the bottom left: the middle of its control, or
/// its origin. A `LoadError` when a player could not touch it: hidden, off the screen or under another control.
Vec2 TapPoint(const Value& path);

/// Steps the engine under the control of a Lua script, after one first frame. Throws when the script fails.
void RunPlaytest(const std::filesystem::path& script);

}  // namespace vf
