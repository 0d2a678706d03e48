/*
 * Checks a text label through its layout, glyph counts and drawn vertices, and the glyph atlas on
 * its own. The label tests change one label in a live scene and read the result straight away,
 * with no frame run in between. The atlas test passes its frame numbers in by hand.
 */
#include "platform/text/label.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/scene/world.h"
#include "platform/text/glyph_atlas.h"

namespace vf {
namespace {

class LabelTest : public testing::Test {
protected:
    void TearDown() override {
        World::Clear(true);
        World::FreeDestroyed();
    }

    /// With a pixel to the world unit.
    DrawList Draw() {
        DrawList list;
        list.toPixels = {};
        label.Draw(list);
        return list;
    }

    Label& label = Object::Create("Label").Add<Label>();
};

TEST_F(LabelTest, IsLaidOutAgainOnlyAfterAChange) {
    label.SetText("<i>Verse</i>fall");
    // The address of the glyph array shows whether the layout was kept: the same text set again, a
    // new alpha and a new reveal count must not build another.
    const PlacedGlyph* glyphs = label.Layout().glyphs.data();
    const float width = label.Width();
    label.SetText("<i>Verse</i>fall");
    label.SetAlpha(0.5f);
    label.visibleGlyphs = 2;
    EXPECT_EQ(label.Layout().glyphs.data(), glyphs);

    label.fontSize *= 2;
    EXPECT_NEAR(label.Width(), 2 * width, 1e-3);
    EXPECT_EQ(label.PlainText(), "Versefall");
    label.rich = false;
    EXPECT_EQ(label.PlainText(), "<i>Verse</i>fall");
}

TEST_F(LabelTest, FollowsTheLanguageUntilGivenAText) {
    label.SetKey({"minigame.grab"});
    Locale::Select("ja");
    EXPECT_EQ(label.PlainText(), "つかめ！！");
    Locale::Select("en");
    EXPECT_EQ(label.PlainText(), "Grab!!");
    label.SetText("3");
    EXPECT_EQ(label.PlainText(), "3");
}

TEST_F(LabelTest, RevealsGlyphByGlyph) {
    label.SetText("<size=30>fi</size> 歌\nB");
    label.align = Align::Left;
    // The space and the line break count as glyphs, so the text has f, i, space, 歌, break and B.
    EXPECT_EQ(label.GlyphCount(), 6);
    EXPECT_EQ(label.LastRevealed()->character, U'B');

    label.visibleGlyphs = 4;
    EXPECT_EQ(label.LastRevealed()->character, U'歌');
    EXPECT_NEAR(label.LastRevealed()->position.x, label.Width(), 1e-3);
    // Four glyphs are revealed, but the space draws nothing, which leaves three quads.
    EXPECT_EQ(Draw().vertices.Size(), 3 * 4);

    label.visibleGlyphs = 0;
    EXPECT_FALSE(label.LastRevealed());
}

TEST_F(LabelTest, IsOneBatchOfBitmapsOfTheSizeOnScreen) {
    label.SetText("Hi 歌");
    label.outline = 0.02f;
    label.fontSize = 0.2f;
    // A font size of 0.2 at this scale is 30 pixels. The fractional position would put the corners
    // between pixels if drawing did not round them.
    label.Owner().SetLocalScale(150);
    label.Owner().SetPosition(Vec2(10.3f, 7.6f));
    const DrawList list = Draw();
    ASSERT_EQ(list.batches.size(), 1);

    const auto vertices = list.vertices.View();
    // Three glyphs can be seen, and the outline doubles their quads: 2 * 3 * 4 = 24 vertices.
    ASSERT_EQ(vertices.size(), 2 * 3 * 4);
    for (size_t i = 0; i < vertices.size(); i += 4) {
        const Vec2 texels = glm::abs(vertices[i + 2].uv - vertices[i].uv) * Vec2(list.batches[0].texture->Width());
        EXPECT_EQ(vertices[i + 2].position - vertices[i].position, texels);
        EXPECT_EQ(vertices[i].position, glm::round(vertices[i].position));
    }
}

TEST(GlyphAtlas, RecoversInTheFrameAfterItFills) {
    GlyphAtlas atlas(64);
    const GlyphId id = ShapeText(Font::Bold, U"歌").front().id;
    const auto get = [&](float size, long frame) { return atlas.Get({.id = id, .size = size}, frame).texture; };

    const Texture* first = get(40, 1);
    EXPECT_NE(get(41, 1), nullptr);
    EXPECT_NE(get(41, 1), first);
    EXPECT_EQ(get(40, 1), first);
    // Sizes 40 and 41 were both used in frame 1, so a third size finds no room until frame 2, when
    // the first texture is used again.
    EXPECT_EQ(get(42, 1), nullptr);
    EXPECT_EQ(get(42, 2), first);
}

}  // namespace
}  // namespace vf
