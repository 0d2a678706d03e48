#pragma once

#include <string>
#include <string_view>

#include "platform/novel/script/script.h"

namespace vf {

/// What a script's "@name" lines can run: the engine's stage commands, and those that the game adds.
class Commands {
public:
    /// It throws to fail.
    using Handler = void (*)(const CommandCall&);

    static void Add(std::string name, Handler handler);
    /// Null for an unknown name.
    static Handler Find(std::string_view name);
};

}  // namespace vf
