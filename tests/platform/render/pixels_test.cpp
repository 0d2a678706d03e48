/*
 * Checks Pixels::Halved on tiny grey pictures, whose expected averages can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace vf {
namespace {

/// Grey texels, one byte repeated over RGBA.
Pixels Greys(int width, int height, std::vector<uint8_t> levels) {
    Pixels pixels{width, height, {}};
    for (uint8_t level : levels) pixels.bytes.insert(pixels.bytes.end(), 4, level);
    return pixels;
}

TEST(Pixels, HalvingAveragesEachTwoByTwoRoundingToNearestAndDropsAnOddEdge) {
    // The first block holds 0, 1, 2 and 1, which average 1; the second sums to 101, and 25.25
    // becomes 25. In the picture three wide, the column of 99 is dropped. A side of one texel
    // stays one, and 254.5 rounds up to 255.
    const struct {
        Pixels picture;
        Pixels half;
    } cases[] = {
        {Greys(4, 2, {0, 1, 10, 20, 2, 1, 30, 41}), Greys(2, 1, {1, 25})},
        {Greys(3, 2, {8, 8, 99, 8, 9, 99}), Greys(1, 1, {8})},
        {Greys(1, 2, {255, 254}), Greys(1, 1, {255})},
        {Greys(1, 1, {7}), Greys(1, 1, {7})},
    };
    for (const auto& c : cases) {
        const Pixels half = c.picture.Halved();
        EXPECT_EQ(half.width, c.half.width);
        EXPECT_EQ(half.height, c.half.height);
        EXPECT_EQ(half.bytes, c.half.bytes) << c.picture.width << "x" << c.picture.height;
    }
}

}  // namespace
}  // namespace vf
