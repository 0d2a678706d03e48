/*
 * Checks how YAML becomes objects and how text paths find objects and fields in them. Faulty input
 * must fail with an exact message and leave the world empty. The other tests load a valid scene
 * and then read it through components, ResolvePath or Member, both of which take the object to
 * search from.
 */
#include <gmock/gmock.h>

#include "platform/scene/member.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "support/test_scene.h"

namespace vf {
namespace {

struct Loading : testing::Test, TestScene {};

TEST_F(Loading, EveryFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    const struct {
        const char *line, *message;
    } cases[] = {
        {"Imago: {}", "there is no component 'Imago'"},
        {"Image: {colour: white}", "Image has no field 'colour'"},
        {"Image: {sprite: ui/nothing}", "there is no sprite 'ui/nothing'"},
        {"Image: {size: [1, 2, 3]}", "expected 2 numbers"},
        {"Image: {fillFrom: inside}", "'inside' is not a value of FillFrom"},
        {"Label: {key: common.nothing}", "there is no text 'common.nothing'"},
        {"Toggle: {onMark: ./Nothing}", "there is no object './Nothing'"},
        {"Button: {onClick: ./Object.Explode}", "Object has no operation 'Explode'"},
        {"Button: {onClick: ./TextField.Focus}", "'a' has no TextField"},
        {"children: [{use: ui/nothing}]", "there is no template 'ui/nothing'"},
        {"children: [{use: ui/button, with: {girth: 1}}]", "template 'ui/button' has no parameter 'girth'"},
        {"children: [{use: ui/button, with: {width: wide}}]", "expected a number, not 'wide'"},
        {"name: b", "'name' is given twice"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Add(std::string("name: a\n") + c.line); },
                    testing::ThrowsMessage<LoadError>(std::string("test.yaml:2: ") + c.message));
        // The object a may be partly built when the fault is found, and it must not stay under the
        // root.
        EXPECT_TRUE(World::Root().Children().empty()) << c.line;
    }
}

TEST_F(Loading, TemplatesTakeParametersOverridesAndParts) {
    Object& button = Add(R"(
        use: ui/button
        name: Go
        with: {text: Start, width: 100}
        Button: {interactable: false}
        parts: {Label: {Label: {fontSize: 30}}}
        children: [{name: Badge}])");
    // Only the width was given, so the height of 56 and the pressed scale below must survive the
    // overrides.
    EXPECT_EQ(button.Get<Button>()->Area().Size(), Vec2(100, 56));
    EXPECT_EQ(button.Get<Button>()->pressedScale, 0.95f);
    EXPECT_FALSE(button.Get<Button>()->interactable);
    EXPECT_EQ(button.Get<Label>("Label")->Text(), "Start");
    EXPECT_EQ(button.Get<Label>("Label")->fontSize, 30);
    // Children listed beside the template are added after its own, here after Label.
    EXPECT_EQ(button.Child("Badge").SiblingIndex(), 1);
}

TEST_F(Loading, ABareNameMeansTheNearestSuchObject) {
    Add("{name: top, children: [{name: a, children: [{name: x}]}, {name: b, children: [{name: x}, {name: y}]}]}");
    Object* from = World::Find("y").Get();
    // The search goes outwards from y: its parent b has an x, which is met before the one under a.
    // A path starting with ./ looks only below y itself, which has no children.
    EXPECT_EQ(ResolvePath("x", from)->Path(), "top/b/x");
    EXPECT_EQ(ResolvePath("a/x", from)->Path(), "top/a/x");
    EXPECT_FALSE(ResolvePath("./x", from));
}

TEST_F(Loading, MembersReachIntoListsAndMaps) {
    Add("{name: a, SpriteRenderer: {}, LineRenderer: {points: [[0, 0], [1, 2]]}, SpriteAnimator: {clips: {run: {fps: "
        "8}}}}");
    // List indices count from 0, so this replaces the second point, and points.1.1 then reads its
    // y, 4.
    Member("a/LineRenderer.points.1", nullptr).Set(Value::List({3, 4}));
    Member("SpriteAnimator.clips.run.fps", nullptr).Set(24);
    EXPECT_EQ(Member("LineRenderer.points.1.1", nullptr).Get().AsInt(), 4);
    EXPECT_EQ(Member("SpriteAnimator.clips", nullptr).Get().At("run").At("fps").AsInt(), 24);
    // Reading a missing map key gives null, but writing one past the end of a list throws, as does
    // naming a component that no object has.
    EXPECT_TRUE(Member("SpriteAnimator.clips.walk.fps", nullptr).Get().IsNull());
    EXPECT_THROW(Member("LineRenderer.points.2", nullptr).Set(0), LoadError);
    EXPECT_THROW(Member("Label.text", nullptr).Get(), LoadError);
}

}  // namespace
}  // namespace vf
