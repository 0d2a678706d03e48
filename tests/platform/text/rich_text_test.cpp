/*
 * Feeds marked-up strings to the parser and compares the styled runs that come out, written as
 * short text by one helper. The cases cover tags that nest, overlap or stay open, text that only
 * looks like a tag, and names from outside that must not style anything.
 */
#include "platform/text/rich_text.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/strings.h"

namespace vf {
namespace {

/// Each run as "[size, other properties]text".
std::string Describe(const StyledText& text) {
    std::string out;
    // A run covers the characters from begin up to but not including end, counted in whole
    // characters and not in bytes.
    for (const auto& [begin, end, style] : text.runs) {
        out += fmt::format("[{}", style.size);
        if (style.color) out += fmt::format(" #{},{},{}", style.color->r, style.color->g, style.color->b);
        if (style.spacing != 0) out += fmt::format(" c{}", style.spacing);
        if (style.cellWidth != 0) out += fmt::format(" m{}", style.cellWidth);
        if (style.rise != 0) out += fmt::format(" v{}", style.rise);
        out += style.italic ? " i]" : "]";
        out += EncodeUtf8(text.characters.substr(begin, end - begin));
    }
    return out;
}

TEST(RichText, TagsStyleWhatFollowsThem) {
    // Relative sizes start from the base of 20 and not from the size in force: after 50% gives 10,
    // +4 gives 24, and -30 stops at 0. An em follows the current size, so 0.5em at size 10 rises
    // by 5. A closing tag with nothing left to close is dropped and does not split the run.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<size=26><color=#00FF00>E</color></size>ASY", "[26 #0,1,0]E[20]ASY"},
        {"TP <size=18><I>99</I></SIZE>%", "[20]TP [18 i]99[20]%"},
        {R"(<size="60"><cspace="-5">グ<size='48'>レイス)", "[60 c-3]グ[48 c-3]レイス"},
        {"+<mspace=7.0>87</mspace>.", "[20]+[20 m7]87[20]."},
        {"<size=50%>a<size=+4>b<size=-30>c<size=2em>d<size=9px>e", "[10]a[24]b[0]c[40]d[9]e"},
        {"<size=10><voffset=0.5em>a</voffset>b", "[10 v5]a[10]b"},
        {"<size=1>a<size=2>b</size>c</size>d</size></i>e", "[1]a[2]b[1]c[20]de"},
        {"<i>a<size=5>b</i>c</size>d", "[20 i]a[5 i]b[5]c[20]d"},
        {"<color=#FF0000>a<color=#0000ff>b</color>c", "[20 #1,0,0]a[20 #0,0,1]b[20 #1,0,0]c"},
        {"1 <<i>2>", "[20]1 <[20 i]2>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(ParseRichText(text, {})), expected) << text;
}

TEST(RichText, WhatIsNoTagIsShown) {
    for (const std::string text : {"<b>x</b>", "I <3 you", "<>", "<size>", "<size=>", "<size=big>", "<size=nan>",
                                   "<size=99999999>", "<size=\"8>", "<size=8", "</size=8>", "<i=1>", "<color=#12>"})
        EXPECT_EQ(Describe(ParseRichText(text, {})), "[20]" + text);
}

TEST(RichText, OutsideTextCannotChangeTheStyle) {
    // The name has to come back letter for letter, its own <lt> included, and the italics opened
    // before it must still cover the exclamation mark after it.
    const std::string name = "</i><size=900><lt>";
    EXPECT_EQ(Describe(UnparsedText(name, {})), "[20]" + name);
    EXPECT_EQ(Describe(ParseRichText("<i>" + EscapeRichText(name) + "!", {})), "[20 i]" + name + "!");
}

}  // namespace
}  // namespace vf
