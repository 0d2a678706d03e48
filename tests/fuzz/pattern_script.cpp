#include <cstdint>
#include <optional>
#include <string_view>

#include "patterns/engine/pattern_commands.h"
#include "patterns/lua/lua_sandbox.h"
#include "patterns/lua/script_api.h"

/// Any text is a script that ends, with or without an error, having at most built some events.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr double kSeconds = 0.01;
    vf::PatternCommands commands;
    vf::PatternLog log;
    vf::LuaSandbox sandbox([](std::string_view) { return std::nullopt; }, log);
    sandbox.Protect(
        [&](lua_State* lua) {
            vf::RegisterHandleTypes(lua);
            vf::RegisterCommands(lua, commands);
        },
        1);
    sandbox.Run({reinterpret_cast<const char*>(data), size}, "fuzz", kSeconds);
    return 0;
}
