/*
 * Paints small scenes written as YAML and checks the colour of single pixels, or the number of
 * draw calls. Most tests add objects through the scene fixture, take a picture, and read it with
 * At, whose points count from the middle with y up. In these pictures one world unit spans 100
 * pixels, so an object at [0, 1] is looked for at (0, 100). Scene objects stay in the world
 * between pictures, so a test that needs another view destroys the first scene before adding the
 * next.
 */
#include <gtest/gtest.h>

#include "platform/render/frame_painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_scene.h"

namespace vf {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

struct Drawing : testing::Test, TestScene {
    /// The colour at a point measured from the middle of the picture, y up.
    static uint32_t At(const Pixels& picture, int x, int y) {
        // Rows are stored from the top down, hence the subtraction of y: 100 up from the middle is
        // 100 rows earlier. Each texel takes four bytes.
        const uint8_t* texel = &picture.bytes[((picture.height / 2 - y) * picture.width + picture.width / 2 + x) * 4];
        // Alpha is dropped, so a result of 0 means black whatever the alpha.
        return texel[0] << 16 | texel[1] << 8 | texel[2];
    }
};

TEST_F(Drawing, DepthOrderCanvasesAndMasksDecideWhatShows) {
    Add(R"(
        children:
          - {Camera: {background: "#00f"}}
          - {at: [0, 1, -1], SpriteRenderer: {size: 1, color: "#f00"}}
          - {at: [0, 1, 0], SpriteRenderer: {size: 2, color: "#0f0"}}
          - {at: [0, 1, 9], SpriteRenderer: {size: 0.2, color: "#0f0", order: 1, additive: true}}
          - Canvas: {}
            children:
              - {at: [0, -200], Mask: {size: 100, sprite: ui/disc}, children: [{Image: {size: 300, color: "#f00"}}]}
              - {at: [0, -400], Image: {size: 100, color: "#0f0", fill: 0.5, fillFrom: top}})");
    // The red square is nearer than the green one and hides its middle: x = 30 is within red's
    // half width of 50, x = 80 only within green's 100. The small additive square is farthest
    // away, yet its order puts it on top, adding green to red. The disc has a radius of 50 around
    // y = -200, so (45, -155) is inside its box but about 64 from its centre. The half-filled
    // image keeps only y from -400 to -350.
    const Pixels picture = TakeScreenshot();
    const struct {
        int x, y;
        uint32_t color;
    } cases[] = {{0, 100, kRed | kGreen}, {30, 100, kRed},  {80, 100, kGreen}, {0, -20, kBlue}, {0, -160, kRed},
                 {45, -155, kBlue},       {0, -270, kBlue}, {0, -390, kGreen}, {0, -410, kBlue}};
    for (const auto& c : cases) EXPECT_EQ(At(picture, c.x, c.y), c.color) << c.x << ", " << c.y;
}

// The left square fades out over its top half, and so does the box within the right one, which has no fade of its own.
TEST_F(Drawing, AMaskFadesItsDrawingOutTowardsItsFadedEdges) {
    Add(R"(
        children:
          - {Camera: {background: "#00f"}}
          - Canvas: {}
            children:
              - {at: [-120, 0], Mask: {size: 200, fade: [0, 0, 0, 100]}, children: [{Image: {size: 300, color: "#f00"}}]}
              - at: [120, 0]
                Mask: {size: 200, fade: [0, 0, 0, 100]}
                children: [{Mask: {size: [100, 300]}, children: [{Image: {size: 300, color: "#f00"}}]}])");
    const Pixels picture = TakeScreenshot();
    // The masks span y from -100 to 100 and fade over the top 100, so red is 0.5 at y = 50 and
    // 0.25 at y = 75. The point (190, 0) is inside the outer right mask but beyond the inner one,
    // which ends at x = 170.
    const struct {
        int x, y;
        float red;
    } cases[] = {{-120, -90, 1}, {-210, 0, 1},  {-120, 50, 0.5f}, {-30, 75, 0.25f},
                 {-120, 110, 0}, {120, -90, 1}, {120, 50, 0.5f},  {190, 0, 0}};
    for (const auto& c : cases) {
        const uint32_t color = At(picture, c.x, c.y);
        // Red and the blue behind it must add up to full strength; the tolerance of 3 allows for
        // rounding and for where a pixel is sampled.
        EXPECT_NEAR(color >> 16, 255 * c.red, 3) << c.x << ", " << c.y;
        EXPECT_NEAR(color & 0xff, 255 * (1 - c.red), 3) << c.x << ", " << c.y;
    }
}

TEST_F(Drawing, EffectsAndCapturesKeepThePictureUprightAndAWideWindowIsLetterboxed) {
    Object& scene = Add(R"(
        children:
          - {scale: [-1, 1], Camera: {background: "#00f"}, ScreenEffect: {material: sprite}}
          - {name: Dot, at: [1, 2], SpriteRenderer: {size: 1, color: "#f00"}})");
    const Sprite capture = Screen::Capture();
    // The capture has to outlive the scene it shows. With the dot and the mirrored camera gone,
    // the red below can come only from the captured picture.
    scene.Destroy();
    Add("{Camera: {}, SpriteRenderer: {}}").Get<SpriteRenderer>()->sprite = capture;

    RenderTexture wide(1000, 480);
    PaintFrame(&wide);
    const Pixels picture = wide.Read();
    // The mirrored camera puts the dot, at [1, 2], at (-100, 200) in the capture. The window shows
    // that at half scale, so it lands at (-50, 100); a flip in either pass would move it. The
    // picture's edge lies between x = 130 and 140, and beyond it the bar is black.
    EXPECT_EQ(At(picture, -50, 100), kRed);
    EXPECT_EQ(At(picture, 130, 0), kBlue);
    EXPECT_EQ(At(picture, 140, 0), 0u);
}

TEST_F(Drawing, AWrittenTextureShowsItsLastWritesAndKeepsNoCopyOnceDrawn) {
    const auto texels = [](uint32_t color, int count) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < count; ++i)
            bytes.insert(bytes.end(), {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 255});
        return bytes;
    };
    // Blocks of two by two texels, so that filtering inside each mixes one colour.
    auto texture = std::make_shared<DynamicTexture>(4, 4);
    // Frames of a video that is not on screen replace one another.
    for (const uint32_t color : {kRed, kGreen, kBlue}) texture->Write(0, 0, 4, 4, texels(color, 16));
    texture->Write(2, 0, 2, 4, texels(kGreen, 8));
    // Only the last full frame, 16 texels, and the later patch of 8 are still waiting, at 4 bytes
    // each. Keeping all three frames would make 56 texels.
    EXPECT_EQ(texture->PendingBytes(), 24u * 4);

    Add("{Camera: {}, SpriteRenderer: {}}").Get<SpriteRenderer>()->sprite = Sprite(texture, Vec2(200));
    Pixels picture = TakeScreenshot();
    EXPECT_EQ(At(picture, -50, 0), kBlue);
    EXPECT_EQ(At(picture, 50, 0), kGreen);
    EXPECT_EQ(texture->PendingBytes(), 0u);

    // Nothing is pending by now, so the clear has to reach what was already drawn. The new block
    // starts at row 2, in the lower half, since rows count from the top.
    texture->Clear();
    texture->Write(0, 2, 2, 2, texels(kRed, 4));
    picture = TakeScreenshot();
    EXPECT_EQ(At(picture, -50, -50), kRed);
    EXPECT_EQ(At(picture, 50, 50), 0u);
}

TEST_F(Drawing, SpritesOfOneAtlasAreOneDrawCall) {
    Add("Camera: {}");
    for (int i = 0; i < 2000; ++i) {
        auto& renderer = Object::Create("").Add<SpriteRenderer>();
        // Two images and two blend modes are mixed in every combination within each run of six
        // sprites, so a batch broken by either would give more than one call.
        renderer.sprite = Sprite::Load(i % 2 ? "ui/spark" : "ui/icon_plus");
        renderer.additive = i % 3 == 0;
    }
    EXPECT_EQ(PaintFrame(nullptr), 1);
}

}  // namespace
}  // namespace vf
