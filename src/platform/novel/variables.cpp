/*
 * Keeps the story's variables as texts in one sorted map and carries the global ones to and from a
 * YAML file. `Set` notes when a global really changes, and `SaveGlobals` writes only then. Loading
 * fills the map directly, so it neither marks a change nor tells the listeners.
 */
#include "platform/novel/variables.h"

#include <system_error>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/reflect/yaml.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

constexpr std::string_view kGlobalPrefix = "G_";

}  // namespace

std::optional<std::string> StoryVariables::Find(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<int> StoryVariables::Number(std::string_view name) const { return ParseInt(Text(name)); }

void StoryVariables::Set(const std::string& name, std::string value) {
    // The old value must be compared before it is overwritten. A missing variable differs from
    // every text, so a new global counts as changed even when it is set to an empty one.
    if (name.starts_with(kGlobalPrefix) && Find(name) != value) globalsChanged = true;
    values[name] = std::move(value);
    // The value is stored first, so a listener that looks the name up finds the new one.
    onSet(name);
}

void StoryVariables::Clear() {
    values.clear();
    globalsChanged = false;
}

void StoryVariables::ClearLocals() {
    std::erase_if(values, [](const auto& entry) { return !entry.first.starts_with(kGlobalPrefix); });
}

std::string StoryVariables::Substitute(std::string_view text) const {
    std::string result;
    for (size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        // Searching backwards from the closing brace finds the nearest opening one: "{a{b}" keeps
        // "{a" and replaces only "{b}". Without an opening brace the text stays as it is, closing
        // brace included.
        const size_t open = text.rfind('{', close);
        if (open == text.npos) {
            result += text.substr(0, close + 1);
        } else {
            result += text.substr(0, open);
            result += Text(text.substr(open + 1, close - open - 1));
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::filesystem::path StoryVariables::GlobalsPath() { return DataFolder() / "story_globals.yaml"; }

void StoryVariables::LoadGlobals() {
    const std::optional<std::string> text = ReadFile(GlobalsPath());
    if (!text) return;
    try {
        const Value globals = ParseYaml(*text, GlobalsPath().filename());
        for (const Value::Entry& global : globals.AsMap())
            if (global.key.starts_with(kGlobalPrefix)) values[global.key] = global.value.AsText();
    } catch (const LoadError& error) {
        Log::Warn("The story's globals could not be read: {}", error.what());
    }
}

void StoryVariables::SaveGlobals() {
    if (!std::exchange(globalsChanged, false)) return;
    YAML::Emitter yaml;
    yaml << YAML::BeginMap;
    // The quotes make YAML keep a value such as "12" as text.
    for (const auto& [name, value] : values)
        if (name.starts_with(kGlobalPrefix)) yaml << YAML::Key << name << YAML::Value << YAML::DoubleQuoted << value;
    yaml << YAML::EndMap << YAML::Newline;
    try {
        ReplaceFile(GlobalsPath(), yaml.c_str());
    } catch (const std::system_error& error) {
        Log::Error("The story's globals could not be saved: {}", error.what());
    }
}

}  // namespace vf
