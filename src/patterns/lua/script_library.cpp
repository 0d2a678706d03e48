/*
 * Finds the source text of scripts by dotted name, in two places. Packaged scripts are read once
 * into a map and served from there; player scripts are looked up on disk at each request.
 */
#include "patterns/lua/script_library.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "core/state/game_state.h"
#include "platform/assets/assets.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

constexpr std::string_view kFolder = "patterns", kExtension = ".lua";
constexpr uintmax_t kLargestScript = 16 << 20;

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::string, std::less<>> packagedScripts;

}  // namespace

void GameState::initLuaScripts() {
    if (luaLoaded) return;
    for (const std::string& path : Assets::List(kFolder, kExtension)) {
        // "patterns/sections/poler.lua" is cut to "sections/poler" and stored as "sections.poler".
        const std::string stem = path.substr(0, path.size() - kExtension.size()).substr(kFolder.size() + 1);
        packagedScripts[Replace(stem, "/", ".")] = Assets::Read(path);
    }
    luaLoaded = true;
}

std::optional<std::string> FindPackagedScript(std::string_view name) {
    GameState::initLuaScripts();
    if (const size_t slash = name.find_last_of("/\\"); slash != name.npos && slash > 0) name.remove_prefix(slash + 1);
    const auto script = packagedScripts.find(name);
    return script == packagedScripts.end() ? std::nullopt : std::optional(script->second);
}

std::optional<std::string> FindPlayerScript(std::string_view name) {
    // A zero byte would end the path early and cut off the extension.
    if (name.find('\0') != name.npos) return std::nullopt;
    // Links are resolved before the comparison, as they could lead anywhere.
    std::error_code error;
    const auto folder = std::filesystem::canonical(DataFolder(), error);
    if (error) return std::nullopt;
    const auto file = std::filesystem::canonical(folder / Replace(name, ".", "/").append(kExtension), error);
    // Paths are compared folder by folder, not by character, so "data2" does not pass for a folder
    // inside "data".
    if (error || std::ranges::mismatch(folder, file).in1 != folder.end()) return std::nullopt;
    return ReadScriptFile(file);
}

std::optional<std::string> ReadScriptFile(const std::string& path) {
    std::error_code error;
    // `error` is tested after file_size has set it.
    return std::filesystem::file_size(path, error) > kLargestScript || error ? std::nullopt : ReadFile(path);
}

}  // namespace vf
