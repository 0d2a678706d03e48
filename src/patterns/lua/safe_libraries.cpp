#include "patterns/lua/safe_libraries.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "patterns/lua/lua_sandbox.h"
#include "patterns/lua/sealed_metatables.h"
#include "platform/base/log.h"

namespace vf {
namespace {

/// About a second of matching.
constexpr double kMostMatchSteps = 3e8;

/// Instructions of about the time that the library's sort takes to compare two short strings; numbers take a fifth
/// of it.
constexpr double kInstructionsPerComparison = 16;
/// Bytes of two strings that the library compares in about the time of an instruction, when they are NULs: it
/// compares the pieces between NULs one call at a time.
constexpr double kComparedBytesPerInstruction = 1;
/// The same for `table.concat` to add an item, which for a number means writing it out.
constexpr double kInstructionsPerJoinedItem = 32;
/// Instructions of about the time that the library takes to write one character of a number: huge ones and long
/// precisions go through arithmetic of many digits, at 50 to 60 ns a character.
constexpr double kInstructionsPerNumberCharacter = 8;
/// What a number conversion writes besides its width and precision: all its digits before the point with `%f`,
/// else at most an exponent, a sign and a point.
constexpr double kNumberSurroundings = 8;
/// Steps of matching, and bytes of memory that a collection goes through, in about the time of an instruction.
constexpr double kMatchStepsPerInstruction = 4, kCollectedBytesPerInstruction = 16;
/// Dense code takes the parser 45 to 75 ns a byte, 12 to 19 instructions' time; `string.byte` returns a value in
/// about one.
constexpr double kInstructionsPerParsedByte = 16, kInstructionsPerValue = 1;

/// Gets the helpers below as its arguments.
constexpr std::string_view kPrelude = R"lua(
local compileModule, checkMatch, payForCode, payForBytes, payForMemory, payForFormat, timedNext = ...
local error, load, pcall, tostring, type = error, load, pcall, tostring, type
local rep, byte, format, collect = string.rep, string.byte, string.format, collectgarbage

dofile, loadfile, string.dump = nil

-- The parser pays for what it reads, as its loop counts no instructions either.
function _G.load(chunk, name, _, ...)
    if type(chunk) == "string" then
        payForCode(chunk)
    elseif type(chunk) == "function" then
        local read = chunk
        chunk = function()
            local piece = read()
            if type(piece) == "string" then payForCode(piece) end
            return piece
        end
    end
    return load(chunk, name, "t", ...)
end
loadstring = _G.load

local loaded = {}
function require(name)
    if loaded[name] == nil then
        local module = compileModule(name)(name)
        loaded[name] = module == nil or module
    end
    return loaded[name]
end

-- Lua runs message handlers with the watchdog off.
local function handle(handler, ok, ...)
    if ok then return true, ... end
    return false, handler((...))
end
function xpcall(body, handler, ...) return handle(handler, pcall(body, ...)) end

local next, pairs = next, pairs
function _G.pairs(table)
    local step, state, first = pairs(table)
    if step == next then step = timedNext end
    return step, state, first
end
_G.next = timedNext

-- Nor does the watchdog see into the library's own loops, so these pay for theirs before they start.
function string.rep(text, count, separator)
    return text == "" and (separator or "") == "" and "" or rep(text, count, separator)
end
function string.byte(text, first, last)
    if last ~= nil and type(text) == "string" then payForBytes(text) end
    return byte(text, first, last)
end
function string.format(form, ...)
    if type(form) == "string" then payForFormat(form, ...) end
    return format(form, ...)
end
function table.maxn(list)
    if type(list) ~= "table" then error("bad argument #1 to 'maxn' (table expected, got " .. type(list) .. ")", 2) end
    local most = 0
    for key in timedNext, list do
        if type(key) == "number" and key > most then most = key end
    end
    return most
end
-- Changing how the collector paces itself would make every allocation slow, uncounted.
function collectgarbage(option, ...)
    if option == "count" or option == "isrunning" then return collect(option) end
    if option ~= nil and option ~= "collect" and option ~= "step" then
        error("collectgarbage('" .. tostring(option) .. "') is not available", 2)
    end
    payForMemory()
    return collect(option, ...)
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
        // A capture referred back to is compared whole, at every try.
        if (pattern[i] == '%' && i + 1 < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i + 1])))
            ways *= length + 1;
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
    if (steps > kMostMatchSteps) return luaL_error(lua, "the pattern is too complex for so long a text");
    LuaSandbox::Spend(lua, steps / kMatchStepsPerInstruction);
    return 0;
}

/// The most characters that a number conversion writes, given what comes between its '%' and its letter.
double NumberCharacters(std::string_view options, char conversion, double value) {
    options.remove_prefix(std::min(options.find_first_not_of("-+ #0"), options.size()));
    const size_t point = options.find('.');
    const auto figure = [](std::string_view digits) { return std::atof(std::string(digits).c_str()); };
    const double width = figure(options.substr(0, point));
    const double precision = point < options.size() ? figure(options.substr(point + 1)) : 0;
    const double digits = conversion == 'f' || conversion == 'F' ? std::log10(std::abs(value) + 1) + 1 : 0;
    return width + precision + (std::isfinite(digits) ? digits : 0) + kNumberSurroundings;
}

/// `string.format` writes each number with the C library, where a huge one with a long precision takes 20 us.
int PayForFormat(lua_State* lua) {
    const std::string_view form = TextArgument(lua, 1);
    double characters = 0;
    int argument = 1;
    for (size_t i = form.find('%'); i < form.size(); i = form.find('%', i)) {
        if (++i < form.size() && form[i] == '%') {
            ++i;
            continue;
        }
        const size_t conversion = form.find_first_not_of("-+ #0123456789.", i);
        if (conversion >= form.size()) break;
        ++argument;
        if (std::string_view("dioxXucaAeEfFgG").find(form[conversion]) != std::string_view::npos)
            characters +=
                NumberCharacters(form.substr(i, conversion - i), form[conversion], lua_tonumber(lua, argument));
        i = conversion + 1;
    }
    LuaSandbox::Spend(lua, characters * kInstructionsPerNumberCharacter);
    return 0;
}

/// Pays for each byte of a text at the rate that is its upvalue.
int PayForText(lua_State* lua) {
    LuaSandbox::Spend(lua, static_cast<double>(TextArgument(lua, 1).size()) * lua_tonumber(lua, lua_upvalueindex(1)));
    return 0;
}

int PayForMemory(lua_State* lua) {
    LuaSandbox::Spend(lua, static_cast<double>(LuaSandbox::Of(lua).MemoryUsed()) / kCollectedBytesPerInstruction);
    return 0;
}

/// The order of `table.sort` when the script gives none: the language's, paying for strings by their length, which
/// no instruction counts.
int PayingLess(lua_State* lua) {
    if (lua_type(lua, 1) == LUA_TSTRING && lua_type(lua, 2) == LUA_TSTRING) {
        const size_t shorter = std::min(lua_rawlen(lua, 1), lua_rawlen(lua, 2));
        LuaSandbox::Spend(lua, static_cast<double>(shorter) / kComparedBytesPerInstruction);
    }
    lua_pushboolean(lua, lua_compare(lua, 1, 2, LUA_OPLT));
    return 1;
}

/// A library function that goes through a list, or part of one, in a loop of its own.
struct ListLoop {
    const char* name;
    /// Where it takes the first index of the part, if it takes one.
    int firstArgument;
    /// Instructions that a list of so many items costs.
    double (*cost)(double items);
    /// What it compares the items by when the script gives it nothing to.
    lua_CFunction order = nullptr;
};

double Moving(double items) { return items; }
double Sorting(double items) { return items * std::log2(items + 1) * kInstructionsPerComparison; }
double Joining(double items) { return items * kInstructionsPerJoinedItem; }

constexpr ListLoop kListLoops[] = {{"sort", 0, Sorting, PayingLess},
                                   {"insert", 0, Moving},
                                   {"remove", 0, Moving},
                                   {"concat", 3, Joining},
                                   {"unpack", 2, Moving}};

/// Pays for the loop with the length that the function itself will find, then calls it.
int PayForList(lua_State* lua) {
    const ListLoop& loop = kListLoops[lua_tointeger(lua, lua_upvalueindex(2))];
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_len(lua, 1);
    double first = 1, last = lua_tonumber(lua, -1);
    lua_pop(lua, 1);
    if (loop.firstArgument) {
        first = luaL_optnumber(lua, loop.firstArgument, first);
        last = luaL_optnumber(lua, loop.firstArgument + 1, last);
    }
    LuaSandbox::Spend(lua, loop.cost(std::max(last - first + 1, 0.0)));
    if (loop.order && lua_isnoneornil(lua, 2)) {
        lua_settop(lua, 1);
        lua_pushcfunction(lua, loop.order);
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

void WrapListLoops(lua_State* lua) {
    lua_getglobal(lua, "table");
    for (size_t i = 0; i < std::size(kListLoops); ++i) {
        lua_getfield(lua, -1, kListLoops[i].name);
        lua_pushinteger(lua, static_cast<lua_Integer>(i));
        lua_pushcclosure(lua, PayForList, 2);
        lua_setfield(lua, -2, kListLoops[i].name);
    }
    // The old name of `table.unpack`.
    lua_getfield(lua, -1, "unpack");
    lua_setglobal(lua, "unpack");
    lua_pop(lua, 1);
}

/// `next` looks through the empty slots after the key for the next item, and in a table emptied of a million items
/// that takes a millisecond, which no count sees.
int TimedNext(lua_State* lua) {
    const auto start = std::chrono::steady_clock::now();
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 2);
    const int results = lua_next(lua, 1) ? 2 : (lua_pushnil(lua), 1);
    LuaSandbox::SpendTimeSince(lua, start);
    return results;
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
    for (int i = 1; i <= lua_gettop(lua) && line.size() < PatternLog::kLongestLine; ++i, lua_pop(lua, 1))
        line += fmt::format("{}{:.{}}", i > 1 ? "\t" : "", luaL_tolstring(lua, i, nullptr), PatternLog::kLongestLine);
    LuaSandbox::Of(lua).log.Write(line);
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
    LuaSandbox::Spend(lua, static_cast<double>(text.size()) * kInstructionsPerParsedByte);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (luaL_loadbufferx(lua, text.data(), text.size(), ("=" + name).c_str(), "t") != LUA_OK) lua_error(lua);
}

void OpenSafeLibraries(lua_State* lua) {
    for (const luaL_Reg& library : kLibraries) luaL_requiref(lua, library.name, library.func, true);
    lua_register(lua, "print", AsLuaFunction<Print>);
    lua_register(lua, "setmetatable", SetSealedMetatable);
    lua_getglobal(lua, "math");
    luaL_setfuncs(lua, kRandom, 0);

    WrapListLoops(lua);

    PushChunk(lua, kPrelude, "sandbox");
    lua_pushcfunction(lua, AsLuaFunction<CompileModule>);
    lua_pushcfunction(lua, CheckMatch);
    for (const double rate : {kInstructionsPerParsedByte, kInstructionsPerValue}) {
        lua_pushnumber(lua, rate);
        lua_pushcclosure(lua, PayForText, 1);
    }
    lua_pushcfunction(lua, PayForMemory);
    lua_pushcfunction(lua, PayForFormat);
    lua_pushcfunction(lua, TimedNext);
    lua_call(lua, 7, 0);
}

}  // namespace vf
