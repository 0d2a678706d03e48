/*
 * Keeps one settings tree, loaded at first use and shared by every call. Override passes each key
 * of its file through Set, which accepts only keys that the tree already has.
 */
#include "platform/assets/product_settings.h"

#include <fmt/core.h>

#include "platform/reflect/yaml.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

Value& All() {
    static Value settings = LoadYaml("settings.yaml");
    return settings;
}

}  // namespace

void ProductSettings::Override(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw LoadError(fmt::format("{}: cannot read the settings file", file.string()));
    const Value overrides = ParseYaml(*text, file.string());
    // Keys are applied one by one, so when one fails, those before it stay changed.
    for (const auto& [key, value] : overrides.AsMap()) Set(key, value);
}

void ProductSettings::Set(std::string_view key, Value value) {
    const Value* current = All().Find(key);
    if (!current) value.Fail(fmt::format("there is no setting '{}'", key));
    // A map is never accepted, and null fits either shape. Otherwise a list must replace a list,
    // and a single value a single value.
    if (value.IsMap() || (!value.IsNull() && value.IsList() != current->IsList()))
        value.Fail(fmt::format("'{}' takes {}", key, current->IsList() ? "a list" : "a single value"));
    All().Set(key, std::move(value));
}

const Value& ProductSettings::Get(std::string_view key) { return All().At(key); }

std::vector<std::string> ProductSettings::List(std::string_view key) {
    std::vector<std::string> texts;
    for (const Value& item : Get(key).AsList()) texts.push_back(item.AsText());
    return texts;
}

}  // namespace vf
