/*
 * Lays out short marked-up texts and checks line breaks, balancing, measured widths, anchoring,
 * shrinking and borrowed glyphs. The helpers parse at size 20 and turn the placed glyphs back into
 * one string per line, so that an expected result reads like the text itself. Tests that count
 * cells use the mono font, whose narrow characters are then 10 wide.
 */
#include "platform/text/text_layout.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/strings.h"

namespace vf {
namespace {

using testing::ElementsAre;

TextLayout LayOut(std::string_view text, const LayoutOptions& options = {}) {
    return LayOutText(ParseRichText(text, {.size = 20}), options);
}

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    // Spaces and line breaks are placed glyphs as well, so they show up at the end of the line
    // that they close.
    for (const PlacedGlyph& glyph : layout.glyphs) lines[glyph.line] += EncodeUtf8(std::u32string(1, glyph.character));
    return lines;
}

TEST(TextLayout, WrapsWhereTheLanguageAllows) {
    // Ten cells of 10, or five full-width characters, to a line.
    const LayoutOptions options{.font = Font::Mono, .box = {101, 0}, .wrap = true};
    EXPECT_THAT(Lines(LayOut("the night is young", options)), ElementsAre("the night ", "is young"));
    // The spaces after a full line hang over the edge and do not start the next line.
    EXPECT_THAT(Lines(LayOut("0123456789   next", options)), ElementsAre("0123456789   ", "next"));
    // A style change inside a word is no place to break: both parts move down together and fill
    // exactly ten cells.
    EXPECT_THAT(Lines(LayOut("a <i>stage</i>light", options)), ElementsAre("a ", "stagelight"));
    EXPECT_THAT(Lines(LayOut("unbreakableword", options)), ElementsAre("unbreakabl", "eword"));
    EXPECT_THAT(Lines(LayOut("a\uFFFFb", options)), ElementsAre("a\uFFFFb"));
    EXPECT_THAT(Lines(LayOut("a\n\nb", options)), ElementsAre("a\n", "\n", "b"));
    // Five characters would fit, but the full stop may not begin a line, so it takes the character
    // before it along. In the next case an opening bracket may not end a line.
    EXPECT_THAT(Lines(LayOut("夜の舞台だ。歌おう", options)), ElementsAre("夜の舞台", "だ。歌おう"));
    EXPECT_THAT(Lines(LayOut("夜の舞台「歌」", options)), ElementsAre("夜の舞台", "「歌」"));
}

TEST(TextLayout, BalancedLinesKeepTheirNumberAndWholeWords) {
    const LayoutOptions options{.font = Font::Mono, .box = {101, 0}, .wrap = true, .balance = true};
    // Filling each line in turn would give "aaaa bbbb " and "c"; balancing moves a word down for 4
    // and 6 cells. In "aaaa bbbb cccc dd" the same move would need 12 cells, more than the box
    // holds, so the lines stay as they are.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"aaaa bbbb c", {"aaaa ", "bbbb c"}},
        {"aa bb cc dd ee ff g", {"aa bb cc ", "dd ee ff g"}},
        {"aaaaaaaaa bb", {"aaaaaaaaa ", "bb"}},
        {"aaaa bbbb cccc dd", {"aaaa bbbb ", "cccc dd"}},
        {"aaaa\nb", {"aaaa\n", "b"}},
        {"one line", {"one line"}},
        {"夜の舞台で歌おう", {"夜の舞台", "で歌おう"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOut(text, options)), lines) << text;
}

TEST(TextLayout, MeasuresSpacingAndCells) {
    // The widest line counts, along with its trailing spaces. Spacing applies only between
    // characters, so three cells with -2 make 30 - 2 * 2 = 26. Inside mspace each character takes
    // the given cell whatever its own width: 7 + 4 + 4 = 15.
    const std::pair<const char*, float> cases[] = {
        {"", 0},
        {"abc", 30},
        {"abc  ", 50},
        {"ab\nabcd", 40},
        {"<size=10>ab</size>c", 20},
        {"<cspace=-2px>abc", 26},
        {"<mspace=7>1</mspace><mspace=4>歌W", 15},
    };
    for (const auto& [text, width] : cases) EXPECT_NEAR(LayOut(text, {.font = Font::Mono}).size.x, width, 1e-3) << text;
    // Digits share one width, so a changing number does not shift about.
    EXPECT_EQ(LayOut("1111").size.x, LayOut("8080").size.x);
}

TEST(TextLayout, TheAnchorLiesAtTheOrigin) {
    const TextLayout hanging = LayOut("HH\nH", {.align = Align::Left, .valign = VerticalAlign::Top});
    EXPECT_EQ(hanging.glyphs.back().pen.x, 0);
    // Heights grow upwards: the first baseline hangs about 20 below an anchor at the top, and the
    // last one stands about 5 above an anchor at the bottom.
    EXPECT_NEAR(hanging.lines[0].baseline, -20, 1);

    const TextLayout standing = LayOut("HH\nH", {.align = Align::Right, .valign = VerticalAlign::Bottom});
    EXPECT_NEAR(standing.glyphs.back().end, 0, 1e-4);
    EXPECT_NEAR(standing.lines[1].baseline, 5, 1);

    const TextLayout centred = LayOut("HH");
    EXPECT_NEAR(centred.glyphs.front().pen.x, -centred.glyphs.back().end, 1e-4);
}

TEST(TextLayout, ShrinksNoFurtherThanTheBoxNeeds) {
    EXPECT_EQ(LayOut("Play", {.box = {200, 20}}).scale, 1);
    EXPECT_NEAR(LayOut("A very long song title", {.box = {100, 40}}).size.x, 100, 1e-3);
    EXPECT_GT(LayOut("A very long song title", {.box = {100, 40}, .fit = false}).size.x, 200);

    const TextLayout wrapped = LayOut("one two three four five six seven eight", {.box = {120, 50}, .wrap = true});
    EXPECT_EQ(wrapped.lines.size(), 3);
    EXPECT_LE(wrapped.size.x, 120.01f);
    // A smaller scale also lets more words onto a line, so wrapping and shrinking depend on each
    // other. The lower bound catches a result that fits but is smaller than it had to be.
    EXPECT_GT(wrapped.scale, 0.68f);
}

TEST(TextLayout, BorrowsSymbolsThatTheFaceLacks) {
    // Glyph index 0 is the font's mark for a missing character, so another index means that some
    // face supplied the symbol.
    for (const PlacedGlyph& glyph : LayOut("a★♪→∞Ж歌").glyphs) EXPECT_NE(glyph.id.index, 0) << glyph.end;
}

}  // namespace
}  // namespace vf
