/*
 * Checks number formatting, rounding and parsing plus UTF-8 decoding, with free functions called
 * on literal values and no state shared between the tests.
 */
#include "platform/base/numbers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/strings.h"

namespace vf {
namespace {

TEST(Numbers, PatternsRoundHalvesAwayFromZero) {
    // The float 1.005f is really about 1.00499999, yet 1.01 is expected, so halves are judged by
    // the short decimal text and not by the binary value. A negative that rounds to zero loses its
    // sign.
    const struct {
        float value;
        const char *pattern, *text;
    } cases[] = {{7.5f, "00.0", "07.5"},  {2.5f, "0", "3"},          {-2.5f, "0", "-3"},
                 {-0.04f, "0.0", "0.0"},  {99.96f, "00.0", "100.0"}, {1.005f, "0.00", "1.01"},
                 {0.0004f, "0.0", "0.0"}, {0.5f, "0", "1"},          {1.5f, "0.##", "1.5"},
                 {2, "0.##", "2"},        {0, "000.00", "000.00"},   {1e10f, "0", "10000000000"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text);
    // No float can hold 123456789 (the nearest is 123456792), so the exact digits show that the
    // value isn't narrowed on its way. Nine digits also outgrow the eight zeros without being cut.
    EXPECT_EQ(FormatNumber(123456789, "00000000"), "123456789");
}

// Unlike FormatNumber, which turns 2.5 into 3, halves go to the even neighbour here.
TEST(Numbers, RoundingTiesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Numbers, TextRoundTripsAndRubbishIsRefused) {
    EXPECT_EQ(ShortestText(0.1f), "0.1");
    EXPECT_EQ(ShortestText(-0.f), "0");
    EXPECT_EQ(ParseFloat(" +1.5e1\r"), 15.f);
    for (const char* text : {"", "1,5", "1x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseInt("3000000000"));
}

TEST(Strings, Utf8SurvivesMalformedBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé歌🎵")), "aé歌🎵");
    // C0 80 is an overlong form and E6 AD a three-byte sequence cut short. Either way one U+FFFD
    // stands for each bad byte, and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE6\xAD"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vf
