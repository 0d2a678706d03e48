/*
 * Draws each glyph once and hands out its place in a shared texture from then on. Get looks a
 * request up by its packed key; on a miss the glyph is rasterized, and Store finds room for it,
 * uploads its texels and works out the two rectangles needed to draw it. The frame number passed
 * to Get decides when the pages may be emptied, so all callers of one atlas must count frames
 * alike.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace vf {
namespace {

constexpr int kSharedSide = 2048;
constexpr size_t kMostPages = 2;
/// Clear texels around each glyph: one that is drawn, for a smooth edge, and one that keeps the neighbours out.
constexpr int kMargin = 2;
constexpr int kBytesPerTexel = 4;

// From the lowest bit: 16 bits each for index, size and outline, 4 for the shift, 4 for the font,
// then the slant. Sizes are cut down to quarters, so 12.3 and 12.25 both give 49 and share
// whichever glyph was drawn first. A shift below one pixel gives 0 to 3.
uint64_t KeyOf(const GlyphRequest& request) {
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(pixels * 4); };
    return request.id.index | quarters(request.size) << 16 | quarters(request.outline) << 32 |
           quarters(request.shift) << 48 | static_cast<uint64_t>(request.id.font) << 52 |
           static_cast<uint64_t>(request.italic) << 56;
}

/// White, premultiplied by the coverage, inside the margin.
std::vector<uint8_t> TexelsOf(const GlyphBitmap& bitmap, glm::ivec2 size) {
    // The vector starts zeroed, which leaves the margin clear.
    std::vector<uint8_t> texels(size.x * size.y * kBytesPerTexel);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            std::fill_n(&texels[((y + kMargin) * size.x + x + kMargin) * kBytesPerTexel], kBytesPerTexel,
                        bitmap.coverage[y * bitmap.width + x]);
    return texels;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(kSharedSide);
    return atlas;
}

const AtlasGlyph& GlyphAtlas::Get(const GlyphRequest& request, long frame) {
    // Emptied only between frames, because glyphs handed out earlier in this frame still point
    // into the pages.
    if (frame != currentFrame && pages.size() > 1) StartAfresh();
    currentFrame = frame;
    const auto [entry, isNew] = glyphs.try_emplace(KeyOf(request));
    // Empty results are kept as well, so a space is not rasterized again. The map's references
    // survive its growth and stay good until it is cleared.
    if (isNew) entry->second = Store(Rasterize(request));
    return entry->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kMargin;
    auto place = pages.empty() ? std::nullopt : pages.back().packer.Add(size.x, size.y);
    // Only the last page is tried. The pages are in a list, so adding one does not move the
    // textures that glyphs point to.
    if (!place && pages.size() < kMostPages) place = pages.emplace_back(side).packer.Add(size.x, size.y);
    if (!place) return {};

    DynamicTexture& texture = pages.back().texture;
    texture.Write(place->x, place->y, size.x, size.y, TexelsOf(bitmap, size));

    // A bitmap of 10 by 12 reserves 14 by 16 texels and draws 12 by 14, one clear texel on each
    // side. With left 3 and top 9 the corners are (2, -4) and (14, 10).
    const Vec2 drawn = size - 2;
    const Vec2 bottomLeft(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Vec2 firstTexel(place->x + 1, place->y + 1);
    // Rows are stored top first while y points up, so the bottom left corner takes the larger v.
    const Rect uv{(firstTexel + Vec2(0, drawn.y)) / Vec2(side), (firstTexel + Vec2(drawn.x, 0)) / Vec2(side)};
    return {&texture, {bottomLeft, bottomLeft + drawn}, uv};
}

void GlyphAtlas::StartAfresh() {
    // The glyphs go first, as they point to textures of the pages erased next. The first page
    // keeps its texture and only its packer is reset.
    glyphs.clear();
    pages.erase(std::next(pages.begin()), pages.end());
    pages.front().packer.Clear();
}

}  // namespace vf
