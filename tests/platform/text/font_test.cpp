#include "platform/text/font.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vf {
namespace {

// The shifts, outlines and slants of a glyph at one size are drawn from one loaded outline, which none of them may
// change: each is drawn again after all the others and must come out as it did the first time.
TEST(Rasterize, DrawsEachVariantOfAGlyphAsIfItWereTheFirst) {
    const GlyphId id = ShapeText(Font::Black, U"8").front().id;
    const GlyphRequest variants[] = {
        {.id = id, .size = 27},
        {.id = id, .size = 27, .shift = 0.75f},
        {.id = id, .size = 27, .outline = 3.5f, .shift = 0.25f},
        {.id = id, .size = 27, .outline = 3.5f},
        {.id = id, .size = 27, .shift = 0.5f, .italic = true},
        {.id = id, .size = 27, .outline = 3.5f, .shift = 0.5f, .italic = true},
    };
    std::vector<GlyphBitmap> first;
    for (const GlyphRequest& request : variants) first.push_back(Rasterize(request));
    for (size_t i = 0; i < std::size(variants); ++i) {
        const GlyphBitmap again = Rasterize(variants[i]);
        EXPECT_EQ(again.coverage, first[i].coverage) << i;
        EXPECT_EQ(std::tuple(again.width, again.height, again.left, again.top),
                  std::tuple(first[i].width, first[i].height, first[i].left, first[i].top))
            << i;
    }
    EXPECT_NE(first[0].coverage, first[1].coverage);
    EXPECT_GT(first[3].width, first[0].width);
}

}  // namespace
}  // namespace vf
