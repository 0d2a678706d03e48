#include "patterns/lua/safe_libraries.h"

#include <algorithm>
#include <cmath>

#include "patterns/lua/lua_sandbox.h"
#include "platform/base/log.h"

namespace vf {
namespace {

/// About a second of matching.
constexpr double kMostMatchSteps = 3e8;

/// Gets the helpers below as its arguments.
constexpr std::string_view kPrelude = R"lua(
local compileModule, checkMatch = ...
local error, load, pcall, rawget, setmetatable, type = error, load, pcall, rawget, setmetatable, type
local rep = string.rep

dofile, loadfile, string.dump = nil

function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end

local loaded = {}
function require(name)
    if loaded[name] == nil then
        local module = compileModule(name)(name)
        loaded[name] = module == nil or module
    end
    return loaded[name]
end

-- Lua runs finalisers and message handlers with the watchdog off.
function _G.setmetatable(table, metatable)
    if type(metatable) == "table" and rawget(metatable, "__gc") ~= nil then error("__gc is not available", 2) end
    return setmetatable(table, metatable)
end
local function handle(handler, ok, ...)
    if ok then return true, ... end
    return false, handler((...))
end
function xpcall(body, handler, ...) return handle(handler, pcall(body, ...)) end

-- Nor does the watchdog see into the library's own loops.
function string.rep(text, count, separator)
    return text == "" and (separator or "") == "" and "" or rep(text, count, separator)
end
for _, name in ipairs { "find", "match", "gmatch", "gsub" } do
    local search = string[name]
    string[name] = function(text, pattern, third, fourth)
        checkMatch(text, pattern, name == "find" and fourth)
        return search(text, pattern, third, fourth)
    end
end
)lua";

std::string_view TextArgument(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// Where the pattern's item that starts at `i` ends: a character, an escape or a set.
size_t EndOfItem(std::string_view pattern, size_t i) {
    if (pattern[i] == '%') return i + (pattern.substr(i).starts_with("%b") ? 4 : 2);
    return pattern[i] == '[' ? std::min(pattern.find(']', i), pattern.size()) + 1 : i + 1;
}

/// A bound on the backtracking: the ways to share the text among the start and the repeated items.
double MatchSteps(double length, std::string_view pattern) {
    double ways = length + 1, shares = 1;
    for (size_t i = 0; i < pattern.size(); i = EndOfItem(pattern, i)) {
        if (pattern[i] == '?') ways *= 2;
        if (pattern[i] != '*' && pattern[i] != '+' && pattern[i] != '-' && !pattern.substr(i).starts_with("%b"))
            continue;
        ++shares;
        ways *= (length + shares) / shares;
    }
    return ways * static_cast<double>(pattern.size());
}

int CheckMatch(lua_State* lua) {
    const auto length = static_cast<double>(TextArgument(lua, 1).size());
    const std::string_view pattern = TextArgument(lua, 2);
    const double steps =
        lua_toboolean(lua, 3) ? length * static_cast<double>(pattern.size()) : MatchSteps(length, pattern);
    return steps > kMostMatchSteps ? luaL_error(lua, "the pattern is too complex for so long a text") : 0;
}

int CompileModule(lua_State* lua) {
    const std::string name(TextArgument(lua, 1));
    const std::optional<std::string> text = LuaSandbox::Of(lua).findModule(name);
    if (!text) return luaL_error(lua, "module '%s' not found", name.c_str());
    PushChunk(lua, *text, name);
    return 1;
}

int Print(lua_State* lua) {
    std::string line;
    for (int i = 1; i <= lua_gettop(lua); ++i, lua_pop(lua, 1))
        line += fmt::format("{}{:.1000}", i > 1 ? "\t" : "", luaL_tolstring(lua, i, nullptr));
    Log::Write(Log::Level::Info, line);
    return 0;
}

int DrawRandom(lua_State* lua) {
    const double fraction = std::ldexp(LuaSandbox::Of(lua).random(), -32);
    const int count = lua_gettop(lua);
    if (count == 0) return lua_pushnumber(lua, fraction), 1;
    const double low = count > 1 ? luaL_checknumber(lua, 1) : 1, high = luaL_checknumber(lua, std::min(count, 2));
    CheckArgument(lua, low <= high, count, "interval is empty");
    lua_pushnumber(lua, std::floor(fraction * (high - low + 1)) + low);
    return 1;
}

int SeedRandom(lua_State* lua) {
    LuaSandbox::Of(lua).random.seed(luaL_checkunsigned(lua, 1));
    return 0;
}

constexpr luaL_Reg kLibraries[] = {
    {"_G", luaopen_base},     {"math", luaopen_math},           {"string", luaopen_string},
    {"table", luaopen_table}, {"coroutine", luaopen_coroutine}, {"bit32", luaopen_bit32}};
constexpr luaL_Reg kRandom[] = {{"random", DrawRandom}, {"randomseed", SeedRandom}, {}};

}  // namespace

void PushChunk(lua_State* lua, std::string_view text, const std::string& name) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (luaL_loadbufferx(lua, text.data(), text.size(), ("=" + name).c_str(), "t") != LUA_OK) lua_error(lua);
}

void OpenSafeLibraries(lua_State* lua) {
    for (const luaL_Reg& library : kLibraries) luaL_requiref(lua, library.name, library.func, true);
    lua_register(lua, "print", AsLuaFunction<Print>);
    lua_getglobal(lua, "math");
    luaL_setfuncs(lua, kRandom, 0);

    PushChunk(lua, kPrelude, "sandbox");
    lua_pushcfunction(lua, AsLuaFunction<CompileModule>);
    lua_pushcfunction(lua, CheckMatch);
    lua_call(lua, 2, 0);
}

}  // namespace vf
