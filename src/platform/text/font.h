#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vf {

enum class Font {
    Regular,
    Bold,
    Black,
    Mono,
    Symbols,  ///< Stands in for the characters that the other faces lack: stars, notes, arrows, other alphabets.
};

/// A glyph of one face.
struct GlyphId {
    Font font = Font::Regular;
    uint16_t index = 0;
};

/// A glyph as the shaper chose it. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    uint32_t character = 0;  ///< Index of the character that it shows.
    float advance = 0;
    float xOffset = 0;
    float yOffset = 0;
};

/// How a glyph is to be turned into pixels.
struct GlyphRequest {
    GlyphId id;
    float size = 0;     ///< Pixels to the em.
    float outline = 0;  ///< Pixels by which the shape is grown.
    float shift = 0;    ///< The fraction of a pixel by which it is moved to the right.
    bool italic = false;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                   ///< Pixels from the pen to the left edge.
    int top = 0;                    ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> coverage;  ///< Top row first.
};

/// Chooses and kerns the glyphs of `characters`. A face is opened on first use, which throws if its file is missing.
std::vector<ShapedGlyph> ShapeText(Font font, std::u32string_view characters);

/// An empty bitmap for a glyph without ink.
GlyphBitmap Rasterize(const GlyphRequest& request);

}  // namespace vf
