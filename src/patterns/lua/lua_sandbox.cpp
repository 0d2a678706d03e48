#include "patterns/lua/lua_sandbox.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "patterns/lua/safe_libraries.h"
#include "platform/base/random.h"

namespace vf {
namespace {

constexpr int kInstructionsPerCheck = 200;
/// Making a block costs about as much as an instruction for so many bytes, and collecting it again as much once more.
/// That counts the work of the instructions that copy whole strings, and of the library functions that build them.
constexpr double kBytesPerInstruction = 16;
constexpr double kOpeningTime = 1;
/// A script chooses its own error values, which go to the screen.
constexpr size_t kLongestMessage = 1000;
constexpr const char* kOutOfTime = "the script ran for too long and was stopped";
constexpr const char* kOutOfMemory = "the script used too much memory and was stopped";
constexpr const char* kTooLongString = "the script made a string longer than 4 KB and was stopped";
/// Far longer than a step of a library loop takes, such as `next` finding an item among a few empty slots.
constexpr std::chrono::microseconds kLongUncountedStep{10};
/// Lua's header of a string and its closing NUL take less than this.
constexpr size_t kStringHeader = 32;

/// Unlike the time of day, it does not count a busy machine against the script.
double ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int LuaSandbox::DoWork(lua_State* lua) {
    const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    lua_pop(lua, 1);
    work(lua);
    // What the last instructions made counts as well, though no watch came after it.
    Check(lua);
    return 0;
}

LuaSandbox::LuaSandbox(ModuleFinder findModule, PatternLog& log)
    : findModule(std::move(findModule)),
      log(log),
      random(Random::Int(0, INT_MAX)),
      state(lua_newstate(Allocate, this)) {
    if (!state) throw std::bad_alloc();
    Protect(OpenSafeLibraries, kOpeningTime);
}

LuaSandbox::~LuaSandbox() { lua_close(state); }

LuaSandbox& LuaSandbox::Of(lua_State* lua) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    return *static_cast<LuaSandbox*>(sandbox);
}

const char* LuaSandbox::Refusal(bool isString, size_t oldSize, size_t newSize) const {
    if (stopReason) return stopReason;
    if (isString && newSize > kLongestString + kStringHeader) return kTooLongString;
    return newSize > kLargestBlock || memoryUsed + newSize - oldSize > kMemoryLimit ? kOutOfMemory : nullptr;
}

void* LuaSandbox::Allocate(void* sandboxAddress, void* block, size_t oldSize, size_t newSize) {
    LuaSandbox& sandbox = *static_cast<LuaSandbox*>(sandboxAddress);
    // For a new block, Lua passes the type of what it makes as the old size.
    const bool isString = !block && oldSize == LUA_TSTRING;
    if (!block) oldSize = 0;
    if (newSize == 0) {
        sandbox.memoryUsed -= oldSize;
        std::free(block);
        return nullptr;
    }
    if (const char* refusal = newSize > oldSize ? sandbox.Refusal(isString, oldSize, newSize) : nullptr) {
        // Stopped for good, as the watch will say: an allocator must not raise errors. Lua collects all garbage
        // before it gives up on a block, which takes a full heap 50 ms, and a script that caught the error could
        // make it do that again and again.
        sandbox.stopReason = refusal;
        lua_gc(sandbox.state, LUA_GCSTOP, 0);
        return nullptr;
    }
    void* resized = std::realloc(block, newSize);
    if (!resized) return nullptr;
    sandbox.memoryUsed += newSize - oldSize;
    // Counted here and checked by the watch.
    if (newSize > oldSize) sandbox.spent += 2 * (newSize - oldSize) / kBytesPerInstruction;
    return resized;
}

void LuaSandbox::Watch(lua_State* lua, lua_Debug*) {
    Of(lua).spent += kInstructionsPerCheck;
    Check(lua);
}

void LuaSandbox::Check(lua_State* lua) {
    LuaSandbox& sandbox = Of(lua);
    if (!sandbox.stopReason && sandbox.spent > sandbox.allowance.instructions)
        sandbox.stopReason = sandbox.allowance.overspent ? sandbox.allowance.overspent : kOutOfTime;
    if (!sandbox.stopReason && ProcessorTime() > sandbox.deadline) sandbox.stopReason = kOutOfTime;
    if (!sandbox.stopReason) return;
    // From here on every instruction fails, so that a script cannot catch the error and carry on.
    lua_sethook(lua, Watch, LUA_MASKCOUNT, 1);
    luaL_where(lua, 0);
    lua_pushstring(lua, sandbox.stopReason);
    lua_concat(lua, 2);
    lua_error(lua);
}

void LuaSandbox::Spend(lua_State* lua, double instructions) {
    // Not a number only when a script made a length of one, and then the work has no bound.
    Of(lua).spent += std::isnan(instructions) ? kUnlimited : std::max(instructions, 0.0);
    Check(lua);
}

void LuaSandbox::SpendTimeSince(lua_State* lua, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (taken > kLongUncountedStep) Spend(lua, taken.count() * kInstructionsPerSecond);
}

LuaSandbox::Cost LuaSandbox::LastCost() const { return {spent, ProcessorTime() - started}; }

int LuaSandbox::PlaceError(lua_State* lua) {
    const char* message = lua_tostring(lua, 1);
    const std::string& script = Of(lua).scriptName;
    lua_Debug frame;
    for (int level = 1; message && lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline <= 0 || script != frame.short_src) continue;
        if (!std::string_view(message).starts_with(fmt::format("{}:{}:", script, frame.currentline)))
            lua_pushfstring(lua, "%s (from %s:%d)", message, frame.short_src, frame.currentline);
        break;
    }
    return 1;
}

void LuaSandbox::Charge(lua_State* lua, size_t bytes) {
    LuaSandbox& sandbox = Of(lua);
    if (!sandbox.stopReason && sandbox.memoryUsed + bytes > kMemoryLimit) sandbox.stopReason = kOutOfMemory;
    if (sandbox.stopReason) luaL_error(lua, "%s", sandbox.stopReason);
    sandbox.memoryUsed += bytes;
}

LuaSandbox::Outcome LuaSandbox::Protect(const std::function<void(lua_State*)>& work, Allowance given) {
    if (stopReason) return Failure{stopReason};
    allowance = given;
    spent = 0;
    started = ProcessorTime();
    deadline = started + allowance.seconds;
    // This also starts the count afresh, so that the same calls always stop at the same instruction.
    lua_sethook(state, Watch, LUA_MASKCOUNT, kInstructionsPerCheck);
    lua_settop(state, 0);
    lua_pushcfunction(state, PlaceError);
    lua_pushcfunction(state, AsLuaFunction<DoWork>);
    lua_pushlightuserdata(state, const_cast<void*>(static_cast<const void*>(&work)));
    const int status = lua_pcall(state, 1, 0, 1);

    if (status == LUA_ERRMEM && !stopReason) stopReason = kOutOfMemory;
    if (status == LUA_OK || status == LUA_ERRMEM) return stopReason ? Outcome({stopReason}) : std::nullopt;
    if (lua_type(state, -1) != LUA_TSTRING) return Failure{"the script raised an error without a message"};
    const std::string_view message = lua_tostring(state, -1);
    // A refused block reads as Lua's own "not enough memory", whatever the reason, where the parser raises it again.
    if (stopReason && message.find(stopReason) == std::string_view::npos) return Failure{stopReason};
    return Failure{std::string(message.substr(0, kLongestMessage))};
}

LuaSandbox::Outcome LuaSandbox::Run(std::string_view text, const std::string& name, Allowance allowance) {
    bool isSyntax = false;
    scriptName = name;
    Outcome outcome = Protect(
        [&](lua_State* lua) {
            isSyntax = true;
            PushChunk(lua, text, name);
            isSyntax = false;
            lua_call(lua, 0, 0);
        },
        allowance);
    // Running out of time or memory while parsing is not a fault of the text.
    if (outcome) outcome->isSyntax = isSyntax && !IsStopped();
    return outcome;
}

LuaSandbox::Outcome LuaSandbox::CallGlobal(const char* function, bool required, Allowance allowance) {
    return Protect(
        [=](lua_State* lua) {
            lua_getglobal(lua, function);
            if (lua_isnil(lua, -1) && !required) return;
            if (!lua_isfunction(lua, -1)) luaL_error(lua, "the script has no function '%s'", function);
            lua_call(lua, 0, 0);
        },
        allowance);
}

void ArgumentError(lua_State* lua, int index, const char* problem) {
    luaL_argerror(lua, index, problem);
    std::abort();  // not reached: the error has unwound this frame
}

}  // namespace vf
