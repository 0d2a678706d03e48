/*
 * Checks layered models at three levels: the definition parsed from YAML, the animator that poses
 * its layers over time, and the packaged models drawn into a texture. The animator tests share one
 * small doll and read it through SpriteOf, which names the current picture of a layer, and Deform,
 * which says where a point of the layer ends up. Time passes only through Step, so a test decides
 * how far a glide has come.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/model/layered_model.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The added first line shifts the caller's text down by one: a fault in its second line is
// reported as doll.yaml:3.
ModelDefinition Parse(const std::string& text) {
    return ModelDefinition::From(ParseYaml("sprites: doll\n" + text, "doll.yaml"));
}

// Indexes into the layers in the order Doll lists them, so the two must change together.
enum DollLayer { kHair, kHead, kEyes, kMouth };

// Hair is listed before its parent, head, so a layer may name a parent that comes later.
ModelAnimator Doll() {
    return ModelAnimator(Parse(R"(
layers:
  hair: {sprite: hair, parent: head, pivot: [0, 100], sway: 5}
  head: {sprite: head, look: 4, turn: 6}
  eyes: {sprite: open, blink: shut, parent: head}
  mouth: {sprite: line, talk: wide, parent: head, pivot: [0, 20]}
expressions:
  neutral: {}
  nod: {head: {at: [0, -10]}, eyes: {sprite: smile}}
)"));
}

TEST(ModelAnimator, AnExpressionSwapsPicturesAtOnceAndGlidesChildrenAlong) {
    ModelAnimator doll = Doll();
    EXPECT_TRUE(doll.Trigger("nod"));
    EXPECT_FALSE(doll.Trigger("unheard of"));
    EXPECT_EQ(doll.SpriteOf(kEyes), "doll/smile");
    doll.Step(0.05f);
    // The tolerance spans -9 to -1: after 0.05 s the glide must have begun but not arrived. The
    // eyes have no offset of their own in "nod"; they follow the head's -10.
    EXPECT_NEAR(doll.Deform(kEyes, {0, 0}).y, -5, 4);
    doll.Step(2);
    EXPECT_NEAR(doll.Deform(kEyes, {0, 0}).y, -10, 0.01);

    doll.Trigger("neutral");
    EXPECT_EQ(doll.SpriteOf(kEyes), "doll/open");
}

TEST(ModelAnimator, SwayAndLookBendALayerRatherThanMoveIt) {
    ModelAnimator doll = Doll();
    doll.Step(1.5f);
    // The pivot is the fixed point of the sway, while a point 100 below it swings by more than 3
    // of the 5 units.
    EXPECT_EQ(doll.Deform(kHair, {0, 100}), Vec2(0, 100));
    EXPECT_GT(std::abs(doll.Deform(kHair, {0, 0}).x), 3);

    doll.SetLookTarget(-10);
    doll.Step(2);
    // A target of -10 acts like -1. In the middle, look and turn add up to -(4 + 6) = -10; at x =
    // 120 just the 4 of look remains, giving 116. That difference is the bend.
    EXPECT_NEAR(doll.Deform(kHead, {0, 0}).x, -10, 0.01);
    EXPECT_NEAR(doll.Deform(kHead, {120, 0}).x, 116, 0.01);
}

TEST(ModelAnimator, TheMouthOpensByDegreesAndTheEyesBlinkBriefly) {
    ModelAnimator doll = Doll();
    EXPECT_EQ(doll.SpriteOf(kMouth), "doll/line");
    doll.SetMouthOpening(0.5f);
    EXPECT_EQ(doll.SpriteOf(kMouth), "doll/wide");
    // The picture has already changed at 0.5, so further opening is measured by how far this point
    // sinks.
    const float halfOpen = doll.Deform(kMouth, {0, 0}).y;
    doll.SetMouthOpening(1);
    EXPECT_LT(doll.Deform(kMouth, {0, 0}).y, halfOpen);

    int shutFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        doll.Step(1 / 60.f);
        shutFrames += doll.SpriteOf(kEyes) == "doll/shut";
    }
    // 600 frames are ten seconds, and 5 to 25 of them may show shut eyes: about a quarter of a
    // second in all, with room for the timing of the blinks.
    EXPECT_NEAR(shutFrames, 15, 10);
}

TEST(ModelDefinition, FaultsAreLoadErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers: {a: {parent: b}}\nexpressions: {x: {}}", "no layer 'b'"},
        {"layers: {a: {parent: b}, b: {parent: a}}\nexpressions: {x: {}}", "hangs from itself"},
        {"layers: {a: {}}\nexpressions: {x: {b: {angle: 1}}}", "doll.yaml:3"},
        {"layers: {a: {}}", "needs an expression"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Parse(fault.first); }, ThrowsMessage<LoadError>(HasSubstr(fault.second)));
}

TEST(LayeredModel, EveryPackagedModelHasEveryExpressionAndDraws) {
    int models = 0;
    for (const std::filesystem::path file : Assets::List("models", ".yaml")) {
        // The listing also yields files from subfolders, which aren't models themselves.
        if (file.parent_path() != "models") continue;
        SCOPED_TRACE(file);
        ++models;
        LayeredModel model(file.stem().string());
        for (const char* expression :
             {"neutral", "happy", "laugh", "sad", "angry", "surprised", "worried", "smug", "thinking", "determined"})
            EXPECT_TRUE(model.Animator().Trigger(expression)) << expression;

        std::vector<int> meshes(model.MeshCount());
        std::iota(meshes.begin(), meshes.end(), 0);
        RenderTexture texture(21, 38);
        // Four bytes make a pixel and alpha is the last: at (10, 10) with a width of 21 that is
        // byte (10 * 21 + 10) * 4 + 3 = 883. The texture is read afresh on each call, so the
        // lambda sees the latest drawing.
        const auto alphaAt = [&](int x, int y) { return texture.Read().bytes[(y * texture.Width() + x) * 4 + 3]; };
        model.DrawInto(texture, meshes);
        EXPECT_GT(alphaAt(10, 10), 250) << "the face";
        EXPECT_EQ(alphaAt(0, 0), 0);
        model.opacity = 0;
        // Drawing into the same texture again must clear it first, or the face from the first
        // drawing would still be there.
        model.DrawInto(texture, meshes);
        EXPECT_EQ(alphaAt(10, 10), 0);
    }
    // Keeps the loop from passing on an empty list. The number has to follow when a model is added
    // or removed.
    EXPECT_EQ(models, 6);
}

}  // namespace
}  // namespace vf
