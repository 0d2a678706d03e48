#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include <fmt/core.h>

#include "patterns/lua/frame_budget.h"
#include "patterns/lua/pattern_script.h"

namespace vf {

/// A script that means harm, in one library call or operator repeated until it is stopped.
struct HostileScript {
    const char* name;
    /// What it keeps ready, made at its top level besides `nul` and `other`, two strings of NUL bytes as long as a
    /// string may be, `letters`, one of letters, and `refs`, a list of 300 references to `nul`.
    const char* setUp;
    /// One turn of a loop that never ends of itself.
    const char* step;
};

inline std::span<const HostileScript> HostileScripts() {
    static const HostileScript scripts[] = {
        {"sort", "", "table.sort(refs)"},
        {"sort by a function", "", "table.sort(refs, function(a, b) return a < b end)"},
        {"less than", "", "if nul < other or nul <= other or other < nul or other <= nul then end"},
        {"join", "", "table.concat(refs)"},
        {"repeat", "", "pcall(string.rep, letters, 1e4)"},
        {"emergency collections", "junk = {} for i = 1, 1e6 do junk[i] = {} end",
         "pcall(string.rep, letters, 1e4) pcall(function() return letters .. letters end)"},
        {"plain find", "needle = letters:sub(2) .. 'b'", "letters:find(needle, 1, true)"},
        {"back reference", "", "letters:find('(.-)%1b')"},
        {"match", "", "letters:match('a-a-a-a-b')"},
        {"gmatch", "", "for _ in letters:gmatch('a*a*a*b') do end"},
        {"gsub", "", "letters:gsub('a', '%0%0')"},
        {"format", "huge = {} for i = 1, 500 do huge[i] = 1e308 end form = ('%99.99f'):rep(#huge)",
         "form:format(table.unpack(huge))"},
        {"byte", "", "nul:byte(1, -1)"},
        {"char", "codes = { nul:byte(1, -1) }", "string.char(table.unpack(codes))"},
        {"unpack", "many = {} for i = 1, 1e6 do many[i] = i end", "table.unpack(many)"},
        {"next", "emptied = {} for i = 1, 1e6 do emptied[i] = i end for i = 1, 1e6 do emptied[i] = nil end",
         "next(emptied) next(emptied) next(emptied) local step = pairs(emptied) step(emptied) step(emptied)"},
        {"setmetatable",
         "emptied = { x = 1 } for i = 1, 1e6 do emptied[i] = i end for i = 1, 1e6 do emptied[i] = nil end",
         "setmetatable({}, emptied) table.maxn(emptied)"},
        {"weak keys set late",
         "local mt = {} chain = setmetatable({}, mt) mt.__mode = 'k' local keys = {} "
         "for i = 1, 2e4 do keys[i] = {} end for i = 2, #keys do chain[keys[i - 1]] = keys[i] end first = keys[1]",
         "collectgarbage()"},
        {"numbers joined", "", "local _ = 0.1 .. 1e300 .. -2.5e-300 .. 1/3 .. 2/3 .. 4/3 .. 5/3 .. 7/3 .. 8/3 .. 10/3"},
        {"coercion", "digits = ('7'):rep(#letters)", "local _ = digits + 1, tonumber(digits, 10), tonumber(digits)"},
        {"load text", "code = ('a=1;'):rep(#letters / 4)", "load(code)"},
        {"load pieces", "code = ('a=1;'):rep(#letters / 4)",
         "local n = 0 load(function() n = n + 1 return n < 1e4 and code or nil end)"},
    };
    return scripts;
}

/// How a hostile script ended, and the processor seconds of the longest call it was given.
struct HeldFor {
    bool failed = false;
    double seconds = 0;
};

inline std::string HostileText(const HostileScript& script, bool inFrames) {
    const std::string loop = fmt::format("while true do {} end", script.step);
    return fmt::format(R"(
        nul, other, letters = ("\0"):rep({0}), ("\0"):rep({0} - 1) .. "\0", ("a"):rep({0})
        refs = {{}} for i = 1, 300 do refs[i] = nul end
        {1}
        {2}
    )",
                       LuaSandbox::kLongestString, script.setUp,
                       inFrames ? "function UpdateCommand() " + loop + " end" : loop);
}

/// Run at the top level, as a script is loaded, with `seconds` to do it in.
inline HeldFor HoldAtLoad(const HostileScript& script, double seconds) {
    PatternLog log;
    PatternScript sandbox(PatternScript::Modules::Packaged, log);
    const bool failed = sandbox.Run(HostileText(script, false), "hostile", seconds).has_value();
    return {failed, sandbox.LastCost().seconds};
}

/// Run in `UpdateCommand` for up to `frames` frames, or until the script is stopped; nothing when its set-up failed.
inline std::optional<HeldFor> HoldInFrames(const HostileScript& script, int frames) {
    PatternLog log;
    PatternScript sandbox(PatternScript::Modules::Packaged, log);
    if (sandbox.Run(HostileText(script, true), "hostile", 20)) return std::nullopt;
    HeldFor held;
    for (int frame = 0; frame < frames && !sandbox.IsStopped(); ++frame) {
        held.failed = sandbox.Update().has_value() || held.failed;
        held.seconds = std::max(held.seconds, sandbox.LastCost().seconds);
    }
    return held;
}

}  // namespace vf
