/*
 * Loads a boss's Lua script, has it create the patterns, and later runs its update. A failed step
 * hands back an optional failure, and a creation function runs only if the steps before it gave
 * none. Failures of loading and creation go through ReportError, which keeps the text in the
 * object and passes it to the log and the game state.
 */
#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "patterns/lua/pattern_script.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"

namespace vf {
namespace {

// Indexed by the integer value of CurrentDifficulty, so the order must follow the enumerators.
constexpr const char* kPatternFunctions[kDifficultyCount] = {"CreateEasyPatterns", "CreateNormalPatterns",
                                                             "CreateHardPatterns", "CreateOverloadPatterns"};

/// Seconds of processor time. Building a song's patterns takes a hundredth of its share.
constexpr double kCreationTime = 3;

}  // namespace

void VerixDanmakuBase::setLuaFile(const std::string& address) {
    luaFile = address;
    loadLua();
}

// A packaged name wins over luaFile. With neither a name nor an existing file, lua stays as it
// was, and a null lua makes OnStart use the built-in patterns.
void VerixDanmakuBase::loadLua() {
    std::error_code ignored;
    if (!luaScriptName.empty()) {
        Log::Info("Attempting to parse lua script: {}", luaScriptName);
        // Kept even if the run below fails, so a broken script still counts as a script in
        // OnStart.
        lua = std::make_unique<PatternScript>(PatternScript::Modules::Packaged, patternLog);
        if (const auto failure = lua->RunPackaged(luaScriptName, kCreationTime))
            ReportError(fmt::format("Failed to load lua text asset {}\n{}", luaScriptName, failure->message));
    } else if (std::filesystem::exists(luaFile, ignored)) {
        lua = std::make_unique<PatternScript>(PatternScript::Modules::DataFolderFirst, patternLog);
        if (const auto failure = lua->RunFile(luaFile, kCreationTime))
            ReportError(fmt::format("{} {}\n{}", failure->isSyntax ? "Syntax error in" : "Failed to load", luaFile,
                                    failure->message));
    }
}

// Needs a non-null lua, which OnStart checks.
void VerixDanmakuBase::CreateScriptedPatterns() {
    // What a broken script lacks would only hide the report of why.
    if (!lua->IsLoaded()) return;
    const int difficulty = static_cast<int>(GameState::CurrentDifficulty);
    auto failure = lua->InitLua(*this);
    if (!failure) failure = lua->CallIfPresent("InitCommand", kCreationTime);
    if (!failure && difficulty >= 0 && difficulty < kDifficultyCount)
        failure = lua->Call(kPatternFunctions[difficulty], kCreationTime);
    if (failure)
        ReportError(fmt::format("Lua runtime error in {} pattern creation \n{}",
                                kDifficultyNames[std::clamp(difficulty, 0, kDifficultyCount - 1)], failure->message));
}

// False only for a call that failed; having nothing to run gives true.
bool VerixDanmakuBase::RunUpdateCommand() {
    if (!lua || !lua->IsLoaded() || lua->IsStopped()) return true;
    const auto failure = lua->Update();
    if (!failure) return true;
    std::string text = "Lua runtime error in UpdateCommand\n" + failure->message;
    // A script that fails in every frame says so once.
    lua->IsStopped() ? ReportError(std::move(text)) : patternLog.Report(Log::Level::Error, "UpdateCommand", text);
    return false;
}

void VerixDanmakuBase::ReportError(std::string text) {
    error = std::move(text);
    Log::Write(Log::Level::Error, error);
    GameState::LuaError(error);
}

}  // namespace vf
