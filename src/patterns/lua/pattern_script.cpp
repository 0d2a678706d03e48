/*
 * Loads a script's text into its sandbox and then drives it from the engine. Packaged text and
 * files on disk both end in `Load`, which sets the loaded flag. `InitLua` adds the globals
 * afterwards, and `Update` takes its time limit from the budget and reports the cost back to it.
 */
#include "patterns/lua/pattern_script.h"

#include <filesystem>

#include "patterns/lua/script_api.h"
#include "patterns/lua/script_library.h"
#include "patterns/verix_danmaku_base.h"

namespace vf {
namespace {

constexpr double kRegistrationTime = 1;

std::optional<std::string> FindAnyScript(std::string_view name) {
    std::optional<std::string> own = FindPlayerScript(name);
    // A player's script hides a packaged one of the same name.
    return own ? own : FindPackagedScript(name);
}

}  // namespace

PatternScript::PatternScript(Modules modules, PatternLog& log)
    : LuaSandbox(modules == Modules::Packaged ? FindPackagedScript : FindAnyScript, log) {}

LuaSandbox::Outcome PatternScript::RunPackaged(const std::string& name, double seconds) {
    const std::optional<std::string> text = FindPackagedScript(name);
    return text ? Load(*text, name, seconds) : Failure{"there is no such script"};
}

LuaSandbox::Outcome PatternScript::RunFile(const std::string& path, double seconds) {
    const std::optional<std::string> text = ReadScriptFile(path);
    return text ? Load(*text, std::filesystem::path(path).filename(), seconds) : Failure{"the file cannot be read"};
}

LuaSandbox::Outcome PatternScript::Load(const std::string& text, const std::string& name, double seconds) {
    Outcome outcome = Run(text, name, seconds);
    // An outcome holds a value only on failure, so a failed reload also clears the flag.
    loaded = !outcome;
    return outcome;
}

LuaSandbox::Outcome PatternScript::InitLua(VerixDanmakuBase& engine) {
    return Protect(
        [&](lua_State* lua) {
            RegisterHandleTypes(lua);
            RegisterCommands(lua, engine);
            RegisterGlobals(lua, engine);
        },
        kRegistrationTime);
}

LuaSandbox::Outcome PatternScript::Update() {
    Outcome outcome = CallIfPresent("UpdateCommand", budget.Next());
    // Recorded even when the call failed, so that costly failures count too.
    budget.Record(LastCost());
    return outcome;
}

}  // namespace vf
