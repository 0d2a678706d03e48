#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace vf {

/// What the tags can change. Lengths are in the unit of the label's font size.
struct TextStyle {
    float size = 20;
    std::optional<Color> color;  ///< None for the label's own colour.
    float spacing = 0;           ///< Added after each character.
    float cellWidth = 0;         ///< Unless 0, each character is centred in a cell this wide.
    float rise = 0;              ///< Height above the line's baseline.
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// The characters from `begin` up to `end`, which share a style.
struct StyleRun {
    size_t begin = 0;
    size_t end = 0;
    TextStyle style;
};

/// Characters without their tags. The runs cover them in order, and none is empty.
struct StyledText {
    std::u32string characters;
    std::vector<StyleRun> runs;
};

/// Reads the tags size, color, cspace, mspace, voffset and i, in either case and with quoted or bare values. A length
/// is a number, optionally in "px", "em" or "%"; a signed size is relative to the base size, and a bare cspace is
/// in hundredths of an em. A tag holds until it is closed or the text ends, and a stray closing tag does nothing.
/// Anything else between angle brackets is text.
StyledText ParseRichText(std::string_view text, const TextStyle& base);

/// The text as it stands, in one style.
StyledText UnparsedText(std::string_view text, const TextStyle& style);

/// Makes outside text, such as a player's name, safe to join to rich text: each "<" becomes the tag "<lt>".
std::string EscapeRichText(std::string_view text);

}  // namespace vf
