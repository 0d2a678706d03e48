#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/render/texture.h"
#include "platform/text/font.h"
#include "platform/text/shelf_packer.h"

namespace vf {

struct AtlasGlyph {
    Texture* texture = nullptr;  ///< Null for a glyph without ink.
    Rect pixels;                 ///< What it covers, from the pen, with y up.
    Rect uv;
};

/// The glyphs drawn lately, in one texture so that text batches. When that fills up, the rest of the frame spills
/// into a second, and the next frame starts afresh with only what it shows.
class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int side) : side(side) {}

    /// Requests are told apart to a quarter of a pixel. The result is valid until `frame` changes.
    const AtlasGlyph& Get(const GlyphRequest& request, long frame);

private:
    struct Page {
        explicit Page(int side) : texture(side, side), packer(side) {}

        DynamicTexture texture;
        ShelfPacker packer;
    };

    AtlasGlyph Store(const GlyphBitmap& bitmap);
    void StartAfresh();

    int side;
    long currentFrame = 0;
    std::list<Page> pages;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
};

}  // namespace vf
