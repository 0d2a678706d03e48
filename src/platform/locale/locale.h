#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/reflect/codec.h"
#include "platform/scene/event.h"

namespace vf {

/// The language in use, "en" or "ja", and its texts. A table is content/locale/<table>.yaml with lines of
/// `key: [English, Japanese]`, which the game names "table.key".
class Locale {
public:
    static const std::string& Current();
    static bool IsJapanese() { return Current() == "ja"; }
    /// Any code but "ja" selects English.
    static void Select(std::string_view code);
    /// What the user's environment asks for.
    static std::string SystemDefault();

    /// Throws `LoadError` for an unknown key.
    static const std::string& Text(std::string_view key);
    static bool Has(std::string_view key);

    /// The text with "{0}", "{1}"... filled in.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return fmt::vformat(Text(key), fmt::make_format_args(args...));
    }

    static inline Event<> changed;
};

/// The key of a text in a locale table.
struct LocalizedString {
    std::string key;

    /// Empty for an empty key.
    std::string Text() const { return key.empty() ? "" : Locale::Text(key); }
    explicit operator bool() const { return !key.empty(); }
};

template <>
struct Codec<LocalizedString> {
    static LocalizedString Read(const Value& value, Object*);
    static Value Write(const LocalizedString& text) { return text.key; }
};

}  // namespace vf
