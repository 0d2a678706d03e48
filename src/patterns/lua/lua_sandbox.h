#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <lua.hpp>

namespace vf {

/// A Lua state for scripts that nobody has vouched for. It has the libraries that only compute, loads text only, and
/// stops a script for good when it takes too long or too much memory.
class LuaSandbox {
public:
    struct Failure {
        std::string message;
        bool isSyntax = false;
    };
    /// Nothing when all went well.
    using Outcome = std::optional<Failure>;
    /// The text of the module that `require` is asked for, if there is one.
    using ModuleFinder = std::function<std::optional<std::string>(std::string_view name)>;

    static constexpr size_t kMemoryLimit = 128 << 20;

    explicit LuaSandbox(ModuleFinder findModule);
    LuaSandbox(const LuaSandbox&) = delete;
    ~LuaSandbox();

    static LuaSandbox& Of(lua_State* lua);

    // Each of these may use so many seconds of processor time. `name` is for the positions in error messages.
    Outcome Run(std::string_view text, const std::string& name, double seconds);
    Outcome Call(const char* function, double seconds) { return CallGlobal(function, true, seconds); }
    Outcome CallIfPresent(const char* function, double seconds) { return CallGlobal(function, false, seconds); }
    /// Every use of the state goes through this, since even setting a global can fail.
    Outcome Protect(const std::function<void(lua_State*)>& work, double seconds);

    /// Counts memory that a script has made the game keep; a Lua error when that is too much.
    static void Charge(lua_State* lua, size_t bytes);
    bool IsStopped() const { return stopReason != nullptr; }

    const ModuleFinder findModule;
    /// The script's own, so that seeding it changes nothing else.
    std::mt19937 random;

private:
    static void* Allocate(void* sandbox, void* block, size_t oldSize, size_t newSize);
    static void Watch(lua_State* lua, lua_Debug*);
    /// The message handler of every call. An error raised in a shared module, such as a figure given a wrong value,
    /// also names the line of the script that led there, since that is the line its author has to mend.
    static int PlaceError(lua_State* lua);
    Outcome CallGlobal(const char* function, bool required, double seconds);

    size_t memoryUsed = 0;
    double deadline = 0;
    const char* stopReason = nullptr;
    /// The name of the chunk that `Run` loaded last, whose functions the later calls run.
    std::string scriptName;
    lua_State* state;
};

/// Raises Lua's "bad argument" error. Lua raises its errors as C++ exceptions here, so this never returns, and saying
/// so lets the code after a failed check take what it checked for granted.
[[noreturn]] void ArgumentError(lua_State* lua, int index, const char* problem);

/// `luaL_argcheck` as a function that is known to end the call when the check fails.
inline void CheckArgument(lua_State* lua, bool holds, int index, const char* problem) {
    if (!holds) ArgumentError(lua, index, problem);
}

/// Makes a Lua error of a C++ one. Lua's own errors are not `std::exception`s, and pass through.
template <lua_CFunction function>
int AsLuaFunction(lua_State* lua) {
    try {
        return function(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace vf
