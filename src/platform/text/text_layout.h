#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace vf {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How text is arranged. The alignments name the point of the text that lies at the origin.
struct LayoutOptions {
    Font font = Font::Regular;
    Vec2 box{0, 0};  ///< 0 leaves a direction unbounded.
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;      ///< Break lines at the box's width.
    bool fit = true;        ///< Shrink what would not fit the box.
    float lineSpacing = 1;  ///< A factor on the distance between baselines.
    float spacing = 0;      ///< Added after each character, on top of what the tags add.
    bool balance = false;   ///< Makes wrapped lines as even as their number allows.

    bool operator==(const LayoutOptions&) const = default;
};

struct PlacedGlyph {
    GlyphId id;
    char32_t character = 0;
    uint32_t run = 0;   ///< Index of its style run.
    uint32_t line = 0;  ///< Index of its line.
    Vec2 pen{0, 0};     ///< Where it starts on its baseline; y is up.
    float end = 0;      ///< The x at which the next glyph would start.
};

struct TextLine {
    float baseline = 0;
    float fontSize = 0;  ///< The largest on the line, after fitting.
};

struct TextLayout {
    StyledText text;
    std::vector<PlacedGlyph> glyphs;  ///< In reading order, with spaces and line ends.
    std::vector<TextLine> lines;
    Vec2 size{0, 0};
    float left = 0;   ///< The x at which the widest line starts.
    float scale = 1;  ///< What fitting did to the styles' font sizes. Places and sizes above include it.
};

TextLayout LayOutText(StyledText text, const LayoutOptions& options);

}  // namespace vf
