/*
 * Looks up texts by "table.key" in tables that are read from YAML on first use and then kept. Both
 * languages are held side by side, so a change of language only changes which of the pair is
 * returned and tells the listeners of `changed`; nothing is read again.
 */
#include "platform/locale/locale.h"

#include <array>
#include <cstdlib>
#include <map>

#include "platform/assets/assets.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

using Translations = std::array<std::string, 2>;
using Table = std::map<std::string, Translations, std::less<>>;

std::string current = "en";

Table ReadTable(std::string_view name) {
    Table table;
    const std::string path = fmt::format("locale/{}.yaml", name);
    if (!Assets::Exists(path)) return table;
    const Value file = LoadYaml(path);
    for (const auto& [key, value] : file.AsMap()) {
        const auto& texts = value.AsList();
        if (texts.size() != 2) value.Fail("expected [English, Japanese] (quote a text that holds a comma)");
        table[key] = {texts[0].AsText(), texts[1].AsText()};
    }
    return table;
}

// A missing table is kept as an empty one, so its file is looked for once. Only the first dot
// splits: "menu.a.b" is key "a.b" of table "menu". Without a dot, `npos + 1` wraps to 0, and the
// whole key serves as both table and key.
const Translations* Find(std::string_view key) {
    static std::map<std::string, Table, std::less<>> tables;
    const size_t dot = key.find('.');
    const std::string_view name = key.substr(0, dot);
    auto table = tables.find(name);
    if (table == tables.end()) table = tables.emplace(name, ReadTable(name)).first;
    const auto entry = table->second.find(key.substr(dot + 1));
    return entry == table->second.end() ? nullptr : &entry->second;
}

}  // namespace

const std::string& Locale::Current() { return current; }

void Locale::Select(std::string_view code) {
    // Compares languages, not codes: going from "en" to "fr" does not fire `changed`.
    if (IsJapanese() == (code == "ja")) return;
    current = code == "ja" ? "ja" : "en";
    changed();
}

std::string Locale::SystemDefault() {
    // The first variable that is not empty decides, so LC_ALL=C gives "en" even when LANG is
    // Japanese.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::string_view(value).starts_with("ja") ? "ja" : "en";
    return "en";
}

const std::string& Locale::Text(std::string_view key) {
    const Translations* texts = Find(key);
    return texts ? (*texts)[IsJapanese()] : throw LoadError(fmt::format("there is no text '{}'", key));
}

bool Locale::Has(std::string_view key) { return Find(key) != nullptr; }

LocalizedString Codec<LocalizedString>::Read(const Value& value, Object*) {
    const std::string key = value.AsText();
    if (!key.empty() && !Locale::Has(key)) value.Fail(fmt::format("there is no text '{}'", key));
    return {key};
}

}  // namespace vf
