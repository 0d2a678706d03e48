/*
 * Finds packaged scripts by name and parses them when they are first asked for, and reads numbers
 * from command arguments. The list of files is made once; parsed scripts stay in it and are shared
 * by later callers.
 */
#include "platform/novel/script/script.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/assets/assets.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

struct Packaged {
    std::string path;
    std::shared_ptr<const Script> script;  ///< Null until it is first needed.
};

/// Names are looked up here, and never become part of a path.
std::map<std::string, Packaged, std::less<>> ListPackaged() {
    std::map<std::string, Packaged, std::less<>> scripts;
    for (const std::string& path : Assets::List("story", ".story"))
        scripts[std::filesystem::path(path).stem()] = {path};
    return scripts;
}

// Tells a missing parameter, which gives nothing, from one that is there but does not parse, which
// throws and names both the text and the parameter.
template <class T>
std::optional<T> Parsed(const CommandCall& call, std::string_view parameter, std::optional<T> parse(std::string_view)) {
    const std::string* text = call.parameters.Find(parameter);
    if (!text) return std::nullopt;
    if (const std::optional<T> number = parse(*text)) return number;
    throw std::invalid_argument(fmt::format("'{}' will not do as the number '{}'", *text, parameter));
}

}  // namespace

std::optional<int> CommandCall::Integer(std::string_view parameter) const { return Parsed(*this, parameter, ParseInt); }

std::optional<float> CommandCall::Number(std::string_view parameter) const {
    return Parsed(*this, parameter, ParseFloat);
}

std::string_view Script::WithoutSuffix(std::string_view name) {
    if (name.ends_with(kJapaneseSuffix)) name.remove_suffix(kJapaneseSuffix.size());
    return name;
}

std::shared_ptr<const Script> Script::Find(std::string_view name) {
    static auto scripts = ListPackaged();
    // "intro" and "intro_JP" lead to the same entry, as one parsed script holds both languages.
    const auto entry = scripts.find(WithoutSuffix(name));
    if (entry == scripts.end()) return nullptr;
    auto& [path, script] = entry->second;
    // When parsing throws, the entry stays null and the next call tries again.
    if (!script) script = std::make_shared<Script>(Parse(Assets::Read(path), path));
    return script;
}

}  // namespace vf
