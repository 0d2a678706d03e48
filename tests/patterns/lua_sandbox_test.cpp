/*
 * Runs Lua text in the pattern scripts' sandbox and checks what it offers and how it stops a
 * script that asks for too much. Most tests go through Run, which builds a new script each time,
 * so that no global survives from one call to the next, and returns the error message or an empty
 * text. Time, instructions, memory, string length and pattern matching each have their own limit
 * and message, and the tests tell by the message which limit was met. Modules come from the
 * package or from the data folder, which the tests fill themselves.
 */
#include "patterns/lua/lua_sandbox.h"

#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "patterns/lua/pattern_script.h"
#include "patterns/lua/script_library.h"
#include "platform/storage/files.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using testing::HasSubstr;

class Sandbox : public FreshGame {
protected:
    /// The script's error; empty when it had none.
    static std::string Run(const std::string& text, double seconds = 20) {
        PatternLog patternLog;
        PatternScript script(PatternScript::Modules::DataFolderFirst, patternLog);
        return script.Run(text, "test", seconds).value_or(LuaSandbox::Failure{}).message;
    }
};

TEST_F(Sandbox, HasTheLibrariesThatComputeAndNoOthers) {
    // The asserts run inside Lua, and any that fails comes back as a message in place of the empty
    // text. The random numbers are compared with a second run from the same seed, so no particular
    // values are expected.
    EXPECT_EQ(Run(R"(
        assert(not (io or os or debug or package or dofile or loadfile or string.dump))
        assert(bit32.band(6, 3) == 2 and coroutine.wrap(function() coroutine.yield(4) end)() == 4)
        assert(("a, b"):match("^(%w+),%s*(%w+)$") == "a" and ("ab"):rep(2, "-") == "ab-ab")
        assert(("%d %5s %-8.3f %%"):format(7, "x", 2) == "7     x 2.000    %" and ("%x"):format(255) == "ff")
        assert(("%.3g|%c|%05.1f|%q"):format(0.5, 65, 2.25, "a") == '0.5|A|002.2|"a"')
        assert(not pcall(string.format, "%5", 1))
        local letters, sum = { "b", "a\0b", "a", "c" }, 0
        table.sort(letters)
        for _, v in pairs({ x = 1, y = 2, 3 }) do sum = sum + v end
        assert(table.concat(letters, ",") == "a,a\0b,b,c" and sum == 6 and next({}) == nil and not pcall(next, 1))
        assert(load("return x", "chunk", "t", { x = 3 })() == 3 and load("return math")() == math)
        assert(select(2, xpcall(error, function(text) return text .. "!" end, "no", 0)) == "no!")
        math.randomseed(7)
        local first = math.random(1000)
        math.randomseed(7)
        assert(math.random(1000) == first and math.random(3, 3) == 3 and math.random() < 1)
    )"),
              "");
}

TEST_F(Sandbox, TakesAMetatableAsItIsWhenSet) {
    // A function in __index is fixed when the metatable is set: replacing it later leaves t.x at
    // 1. A table in __index stays live, so a method added to Class afterwards is found through an
    // object made before it.
    EXPECT_EQ(Run(R"(
        local mt = { __index = function() return 1 end }
        local t = setmetatable({}, mt)
        mt.__index = function() return 2 end
        assert(getmetatable(t) == mt and t.x == 1)
        assert(setmetatable(t, nil) == t and getmetatable(t) == nil)

        local Class = {}
        Class.__index = Class
        local object = setmetatable({}, Class)
        function Class.later() return 4 end
        assert(object.later() == 4)

        local same = { __eq = function() return true end }
        assert(setmetatable({}, same) == setmetatable({}, same))
        local locked = setmetatable({}, { __metatable = "locked" })
        assert(getmetatable(locked) == "locked" and not pcall(setmetatable, locked, {}))
        setmetatable({}, { __mode = "kv" })
    )"),
              "");
    // Weak keys together with weak values are accepted above; weak keys alone raise an error
    // rather than being quietly ignored.
    EXPECT_THAT(Run("setmetatable({}, { __mode = 'k' })"), HasSubstr("weak keys alone are not available"));
}

TEST_F(Sandbox, RefusesByteCode) {
    // Compiled Lua begins with the byte 27, written \x1b here and \27 in the Lua texts. It is
    // refused as a script of its own as well as through load and loadstring, where assert turns
    // the returned message into an error.
    EXPECT_THAT(Run("\x1bLua"), HasSubstr("binary"));
    for (const char* load : {R"(load("\27Lua", "chunk", "b"))", R"(loadstring("\27Lua"))"})
        EXPECT_THAT(Run(std::string("assert(") + load + ")"), HasSubstr("mode is 't'")) << load;
}

TEST_F(Sandbox, LibraryCallsPayForTheirLoopsBeforeTheyRun) {
    // Each does far more than 100,000 instructions' worth of work in a few instructions.
    ReplaceFile(data.path / "long.lua", "--" + std::string(2 << 20, 'x'));
    for (const char* script : {
             "table.sort(list)",
             "local refs = {} for i = 1, 20 do refs[i] = ('\\0'):rep(4000) end table.sort(refs)",
             "for i = 1, 30 do local text = ('%99.99f'):format(1e308) end",
             "local text = table.concat(list)",
             "for i = 1, 100 do table.insert(list, 1, i) end",
             "for i = 1, 20 do local copy = { table.unpack(list) } end",
             "for i = 1, 100 do local changed = text:gsub('b', 'c') end",
             "for i = 1, 300 do load(text) end",
             "for i = 1, 10 do collectgarbage() end",
             "require('long')",
         }) {
        PatternLog patternLog;
        PatternScript sandbox(PatternScript::Modules::DataFolderFirst, patternLog);
        // The set-up has a run of its own without the small budget, so that what is stopped later
        // is the call under test. `text` is exactly as long as a string may be, and being one long
        // comment it costs load its reading while compiling to nothing.
        ASSERT_FALSE(sandbox.Run(
            fmt::format("list = {{}} for i = 1, 5e4 do list[i] = tostring(i) end text = '--' .. ('a'):rep({})",
                        LuaSandbox::kLongestString - 2),
            "set-up", 20));
        // Twenty seconds, 100,000 instructions and the message to stop with. Time is ample, so it
        // has to be the instruction count that runs out.
        const auto outcome = sandbox.Run(script, "test", {20, 1e5, "over budget"});
        EXPECT_THAT(outcome.value_or(LuaSandbox::Failure{}).message, HasSubstr("over budget")) << script;
    }
    // The script's own text as well.
    PatternLog patternLog;
    PatternScript sandbox(PatternScript::Modules::DataFolderFirst, patternLog);
    const auto outcome = sandbox.Run("--" + std::string(1 << 20, 'x'), "test", {20, 1e5, "over budget"});
    EXPECT_THAT(outcome.value_or(LuaSandbox::Failure{}).message, HasSubstr("over budget"));
    // Running out of budget while the text is still being read must not pass for a mistake in its
    // grammar.
    EXPECT_FALSE(outcome.value_or(LuaSandbox::Failure{}).isSyntax);
    EXPECT_THAT(Run("collectgarbage('setpause', 0)"), HasSubstr("not available"));
    EXPECT_EQ(Run("assert(collectgarbage('count') > 0 and table.maxn({ 1, 2, [7] = 0, x = 9 }) == 7)"), "");
}

TEST_F(Sandbox, StopsScriptsThatNeverReturn) {
    // Several of these wrap the endless loop in pcall, xpcall or a coroutine. If the stop were an
    // ordinary error, they would catch it and loop on.
    for (const char* script : {
             "while true do end",
             "while true do pcall(function() while true do end end) end",
             "local function spin() while true do end end xpcall(spin, spin)",
             "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
             "while true do (''):rep(2^31 - 1) end",
             "load(function() while true do end end) while true do end",
         })
        EXPECT_THAT(Run(script, 0.02), HasSubstr("too long")) << script;
    EXPECT_THAT(Run("setmetatable({}, { __gc = function() while true do end end })"), HasSubstr("__gc"));
    // A pattern search is one library call however long it backtracks, so the matcher needs a
    // limit of its own. In the next line, sixty optional letters could be taken or left in 2^60
    // ways before the search gives up.
    EXPECT_THAT(Run("('a'):rep(4000):find('.-.-.-.-.-b')"), HasSubstr("too complex"));
    EXPECT_THAT(Run("('a'):rep(60):find(('a?'):rep(60) .. 'b')"), HasSubstr("too complex"));
    EXPECT_THAT(Run("('a'):rep(2000):find('(.-)%1b')"), HasSubstr("too complex"));
    // The addition keeps this from being a tail call, so each level takes up stack.
    EXPECT_THAT(Run("local function f() return 1 + f() end f()"), HasSubstr("stack overflow"));
}

TEST_F(Sandbox, StopsScriptsThatEatMemory) {
    // Memory goes in three ways: many small tables, many long strings and one huge array. The
    // 4,000 letters leave room for the number added to them, so it is memory that runs out and not
    // the length of a string.
    for (const char* script : {"local t = {} while true do t = { t, t } end",
                               "local t = {} local s = ('x'):rep(4000) for i = 1, 1e9 do t[i] = s .. i end",
                               "local t = {} for i = 1, 1e9 do t[i] = i end"})
        EXPECT_THAT(Run(script), HasSubstr("too much memory")) << script;
}

TEST_F(Sandbox, StopsScriptsThatMakeTooLongAString) {
    // The limit itself is still allowed, and joining an empty string to a text of that length must
    // not count as going over. The cases below that name a length ask for 64 more.
    const size_t longest = LuaSandbox::kLongestString;
    EXPECT_EQ(Run(fmt::format("assert(#(('x'):rep({}) .. '') == {})", longest, longest)), "");
    // Those that catch the error are stopped all the same, before they can make the library try again.
    for (const std::string& script : {
             std::string("local s = 'x' while true do s = s .. s end"),
             fmt::format("local s = ('x'):rep({})", longest + 64),
             fmt::format("while true do pcall(string.rep, 'x', {}) end", longest + 64),
             fmt::format("local s = '{}'", std::string(longest + 64, 'x')),
             fmt::format("local t = {{}} for i = 1, {} do t[i] = 'x' end local s = table.concat(t)", longest + 64),
         })
        EXPECT_THAT(Run(script), HasSubstr("longer than 4 KB")) << script.substr(0, 60);
}

TEST_F(Sandbox, RequireReachesOnlyThePackageAndTheDataFolder) {
    const TempFolder outside;
    ReplaceFile(outside.path / "secret.lua", "return 'secret'");
    // The counter is a global that the module shares with the script, so count == 1 after two
    // requires proves that the file ran once.
    ReplaceFile(data.path / "helper.lua", "count = (count or 0) + 1 return 'helper'");
    std::filesystem::create_symlink(outside.path / "secret.lua", data.path / "link.lua");

    EXPECT_EQ(Run("assert(require('helper') == require('helper') and count == 1 and require('figures').ring)"), "");
    // The name has no ending because require adds ".lua" itself; with one, the file would not be
    // found for the wrong reason.
    const std::string secret = outside.path / "secret";
    for (const std::string& name :
         {secret, "../" + outside.path.filename().string() + "/secret", std::string("link"), std::string("io")})
        EXPECT_THAT(Run("require('" + name + "')"), HasSubstr("not found")) << name;

    PatternLog patternLog;
    PatternScript packaged(PatternScript::Modules::Packaged, patternLog);
    // The same helper that was found above must be out of reach when only packaged modules are
    // allowed.
    EXPECT_TRUE(packaged.Run("require('helper')", "test", 20));
}

TEST_F(Sandbox, AnErrorInAModuleAlsoNamesTheScriptsLineThatLedThere) {
    ReplaceFile(data.path / "helper.lua", "return { fail = function(text)\n error(text) end }");
    // The module's own line comes first, then the nearest line of the script, which is chunk
    // "test". An error raised in the script itself, as in the next case, gets no such addition.
    EXPECT_EQ(Run("local helper = require('helper')\n\nhelper.fail('no beat')"), "helper:2: no beat (from test:3)");
    EXPECT_EQ(Run("local function fail() error('no beat') end\nfail()"), "test:1: no beat");
    EXPECT_THAT(Run("local F = require('figures')\nF.card(nil, 'a', 'b')"), HasSubstr(") (from test:2)"));
}

TEST_F(Sandbox, PackagedNamesLoseTheirFolders) {
    EXPECT_TRUE(FindPackagedScript("Lua/figures"));
    // Backslashes part folders as slashes do, while the dot belongs to the name and stays. A name
    // that begins with a slash is not cut down to its last part but refused.
    EXPECT_TRUE(FindPackagedScript("a\\b\\sections.poler"));
    EXPECT_FALSE(FindPackagedScript("/figures"));
}

}  // namespace
}  // namespace vf
