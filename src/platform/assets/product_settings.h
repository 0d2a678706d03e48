#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"

namespace vf {

/// The per-product values of content/settings.yaml, which also says what keys there are.
class ProductSettings {
public:
    /// Replaces the keys that the file gives. Throws `LoadError` for an unknown key or a value of the wrong shape.
    static void Override(const std::filesystem::path& file);
    static void Set(std::string_view key, Value value);

    static const Value& Get(std::string_view key);
    static std::string Text(std::string_view key) { return Get(key).AsText(); }
    static std::vector<std::string> List(std::string_view key);
};

}  // namespace vf
