#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <lua.hpp>

#include "patterns/engine/pattern_log.h"

namespace vf {

/// A Lua state for scripts that nobody has vouched for. It has the libraries that only compute, loads text only, and
/// stops a script for good when it takes too long or too much memory.
class LuaSandbox {
public:
    static constexpr size_t kMemoryLimit = 128 << 20;
    /// The largest table part, or buffer of a library function. Copying one takes a few milliseconds.
    static constexpr size_t kLargestBlock = 16 << 20;
    /// The longest string, in bytes. Comparing two strings is a single instruction that the watch cannot interrupt,
    /// and the library compares them a NUL-separated piece at a time, 8 to 11 ns a NUL byte: at this length one
    /// comparison takes under 0.05 ms, and the 100 that can come between two checks of the clock 3 to 5 ms, twice
    /// that with the sanitizers.
    static constexpr size_t kLongestString = 4 << 10;
    /// What a script runs in a second on a slow desktop, for allowances given in seconds alone.
    static constexpr double kInstructionsPerSecond = 1e8;
    static constexpr double kUnlimited = std::numeric_limits<double>::infinity();

    /// What one call may use. Instructions count the same on every machine and in every build, so they are the
    /// budget; processor time is the backstop for work that no instruction counts.
    struct Allowance {
        /// So many instructions as the seconds would run, so that the work that a library function pays for before
        /// it starts is refused when it would take longer than the call has left.
        Allowance(double seconds) : Allowance(seconds, seconds * kInstructionsPerSecond) {}
        Allowance(double seconds, double instructions, const char* overspent = nullptr)
            : seconds(seconds), instructions(instructions), overspent(overspent) {}
        double seconds, instructions;
        /// Why the script is stopped when it runs out of instructions.
        const char* overspent;
    };
    /// What the last call used.
    struct Cost {
        double instructions = 0, seconds = 0;
    };
    struct Failure {
        std::string message;
        bool isSyntax = false;
    };
    /// Nothing when all went well.
    using Outcome = std::optional<Failure>;
    /// The text of the module that `require` is asked for, if there is one.
    using ModuleFinder = std::function<std::optional<std::string>(std::string_view name)>;

    /// What the script writes goes to `log`, which must outlive it.
    LuaSandbox(ModuleFinder findModule, PatternLog& log);
    LuaSandbox(const LuaSandbox&) = delete;
    ~LuaSandbox();

    static LuaSandbox& Of(lua_State* lua);

    // `name` is for the positions in error messages.
    Outcome Run(std::string_view text, const std::string& name, Allowance allowance);
    Outcome Call(const char* function, Allowance allowance) { return CallGlobal(function, true, allowance); }
    Outcome CallIfPresent(const char* function, Allowance allowance) { return CallGlobal(function, false, allowance); }
    /// Every use of the state goes through this, since even setting a global can fail.
    Outcome Protect(const std::function<void(lua_State*)>& work, Allowance allowance);
    Cost LastCost() const;

    /// Counts memory that a script has made the game keep; a Lua error when that is too much.
    static void Charge(lua_State* lua, size_t bytes);
    /// Counts work that a library function is about to do where no instruction is counted, in instructions of about
    /// the same time; a Lua error when that is more than the call has left.
    static void Spend(lua_State* lua, double instructions);
    /// Counts the time since `start` in instructions, when it is longer than an uncounted step should take: for the
    /// loops whose length nothing outside them can know.
    static void SpendTimeSince(lua_State* lua, std::chrono::steady_clock::time_point start);
    bool IsStopped() const { return stopReason != nullptr; }
    size_t MemoryUsed() const { return memoryUsed; }

    const ModuleFinder findModule;
    PatternLog& log;
    /// The script's own, so that seeding it changes nothing else.
    std::mt19937 random;

private:
    static void* Allocate(void* sandbox, void* block, size_t oldSize, size_t newSize);
    /// Why a block cannot grow to `newSize`, if it cannot.
    const char* Refusal(bool isString, size_t oldSize, size_t newSize) const;
    static int DoWork(lua_State* lua);
    static void Watch(lua_State* lua, lua_Debug*);
    /// Notes when the call has used up its allowance, and then fails the script for good.
    static void Check(lua_State* lua);
    /// The message handler of every call. An error raised in a shared module, such as a figure given a wrong value,
    /// also names the line of the script that led there, since that is the line its author has to mend.
    static int PlaceError(lua_State* lua);
    Outcome CallGlobal(const char* function, bool required, Allowance allowance);

    size_t memoryUsed = 0;
    Allowance allowance{0};
    double started = 0, deadline = 0, spent = 0;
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
