/*
 * Turns tagged text into plain characters and the style runs that cover them. The reader walks
 * from one "<" to the next, adds the text in between under the current style, then lets the tag
 * change that style for what follows. Style, stacks and result build up during a parse, so each
 * call to `ParseRichText` makes a new reader. A bracket that does not parse as a tag ends up among
 * the characters.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/decimal.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

constexpr std::string_view kEscapedBracket = "<lt>";
// Counted in bytes with both brackets. When no ">" lies within this distance, the "<" is plain
// text, which also bounds the search made at each bracket.
constexpr size_t kLongestTag = 40;
constexpr float kLongestLength = 10000;

// The values index `outer`, which is as long as `kTags`, so a new trait needs its own entry there
// as well as a case in `Set` and `Close`.
enum class Trait { Size, Color, Spacing, CellWidth, Rise, Italic };

constexpr std::array<std::pair<std::string_view, Trait>, 6> kTags{{
    {"size", Trait::Size},
    {"color", Trait::Color},
    {"cspace", Trait::Spacing},
    {"mspace", Trait::CellWidth},
    {"voffset", Trait::Rise},
    {"i", Trait::Italic},
}};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// `bareUnit` is what 1 stands for in a number without a unit.
std::optional<float> ParseLength(std::string_view value, float em, float bareUnit = 1) {
    if (value.starts_with('+')) value.remove_prefix(1);
    const char* const end = value.data() + value.size();
    float number = 0;
    const auto [rest, error] = ReadDecimal(value.data(), end, number, std::chars_format::fixed);
    if (error != std::errc()) return std::nullopt;

    const std::string_view unit(rest, end);
    // With an em of 20, "1.5em" gives 30 and "50%" gives 10.
    if (unit == "em")
        number *= em;
    else if (unit == "%")
        number *= em / 100;
    else if (unit.empty())
        number *= bareUnit;
    else if (unit != "px")
        return std::nullopt;
    // The comparison is false for NaN, so that is refused along with infinities and lengths beyond
    // the limit in either direction.
    return std::abs(number) <= kLongestLength ? std::optional(number) : std::nullopt;
}

// With a base of 20, "+5" gives 25, "-50%" gives 10, "150%" gives 30, and "-30" stops at 0. The
// base is the label's size, not that of an enclosing tag, so nested signed sizes do not add up.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const std::optional<float> length = ParseLength(value, baseSize);
    if (!length) return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::max(relative ? baseSize + *length : *length, 0.0f);
}

/// Keeps one stack of values for each trait, so that tags of different kinds need not nest.
class TagReader {
public:
    explicit TagReader(const TextStyle& base) : baseSize(base.size), style(base) {}

    StyledText Parse(std::string_view text) {
        size_t pending = 0;
        for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
            const size_t close = text.substr(at, kLongestTag).find('>');
            if (close == std::string_view::npos) continue;
            // This must come before `Apply`, because `Append` uses the current style and the tag
            // may change it.
            Append(text.substr(pending, at - pending));
            pending = at;
            // On a refusal `pending` stays at the bracket and the search resumes one byte later.
            // In "<<i>" the first try fails, the second "<" is then found, and the tag opens after
            // a literal "<".
            if (!Apply(text.substr(at, close + 1))) continue;
            at += close;
            pending = at + 1;
        }
        Append(text.substr(pending));
        return std::move(result);
    }

private:
    void Append(std::string_view text) {
        if (text.empty()) return;
        const size_t begin = result.characters.size();
        result.characters += DecodeUtf8(text);
        // A run starts only where the style really differs, so text split by a refused bracket or
        // by a tag that changes nothing stays in one run.
        if (result.runs.empty() || result.runs.back().style != style) result.runs.push_back({begin, begin, style});
        result.runs.back().end = result.characters.size();
    }

    /// False when the bracketed text is no tag.
    bool Apply(std::string_view bracketed) {
        // Compared before the case is lowered, so "<LT>" is not an escape and stays text.
        if (bracketed == kEscapedBracket) {
            Append("<");
            return true;
        }
        // `tag`, `name` and the value passed on are views into this string, so it has to outlive
        // them.
        const std::string lowered = ToLower(bracketed.substr(1, bracketed.size() - 2));
        std::string_view tag = lowered;
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const auto known = std::find_if(kTags.begin(), kTags.end(), [&](auto& entry) { return entry.first == name; });
        if (known == kTags.end()) return false;

        const bool hasValue = equals != std::string_view::npos;
        // Opening tags other than i need a value; i and closing tags must have none. So "<size>",
        // "<i=1>" and "</size=3>" are all text.
        if (hasValue != (!closing && known->second != Trait::Italic)) return false;
        if (!closing) return Open(known->second, hasValue ? Unquoted(tag.substr(equals + 1)) : "");
        Close(known->second);
        return true;
    }

    // The old style is pushed only once the value has parsed, so a refused tag leaves nothing for
    // a later closing tag to undo.
    bool Open(Trait trait, std::string_view value) {
        const TextStyle before = style;
        if (!Set(trait, value)) return false;
        outer[static_cast<size_t>(trait)].push_back(before);
        return true;
    }

    bool Set(Trait trait, std::string_view value) {
        const auto assign = [](auto& field, const auto& parsed) {
            if (parsed) field = *parsed;
            return parsed.has_value();
        };
        switch (trait) {
            case Trait::Size: return assign(style.size, ParseSize(value, baseSize));
            case Trait::Color: return assign(style.color, Color::FromHex(value));
            // At size 20 a bare 10 gives 2. The current size is used, and a later size tag does
            // not rescale the result.
            case Trait::Spacing: return assign(style.spacing, ParseLength(value, style.size, style.size / 100));
            case Trait::CellWidth: return assign(style.cellWidth, ParseLength(value, style.size));
            case Trait::Rise: return assign(style.rise, ParseLength(value, style.size));
            case Trait::Italic: return assign(style.italic, std::optional(true));
        }
        return false;
    }

    // Restores a single field, so in "<color=...><size=...></color></size>" the first closing tag
    // brings back the colour and leaves the size alone. With nothing open, the tag still
    // disappears from the text.
    void Close(Trait trait) {
        std::vector<TextStyle>& stack = outer[static_cast<size_t>(trait)];
        if (stack.empty()) return;
        const TextStyle& before = stack.back();
        switch (trait) {
            case Trait::Size: style.size = before.size; break;
            case Trait::Color: style.color = before.color; break;
            case Trait::Spacing: style.spacing = before.spacing; break;
            case Trait::CellWidth: style.cellWidth = before.cellWidth; break;
            case Trait::Rise: style.rise = before.rise; break;
            case Trait::Italic: style.italic = before.italic; break;
        }
        // Popped last, since `before` refers to the element on the stack.
        stack.pop_back();
    }

    float baseSize;
    TextStyle style;
    std::array<std::vector<TextStyle>, kTags.size()> outer;  ///< By trait, the style before each open tag.
    StyledText result;
};

}  // namespace

StyledText ParseRichText(std::string_view text, const TextStyle& base) { return TagReader(base).Parse(text); }

StyledText UnparsedText(std::string_view text, const TextStyle& style) {
    StyledText result{.characters = DecodeUtf8(text)};
    // Empty text gets no run, as runs must not be empty.
    if (!result.characters.empty()) result.runs.push_back({0, result.characters.size(), style});
    return result;
}

std::string EscapeRichText(std::string_view text) { return Replace(text, "<", kEscapedBracket); }

}  // namespace vf
