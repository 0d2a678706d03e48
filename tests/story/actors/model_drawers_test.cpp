/*
 * Checks the order in which a layered model's layers are handed out for drawing, and how a
 * drawer's blur changes over time. The order follows the expression in play, so the same model is
 * sorted before and after a trigger.
 */
#include "story/actors/layered_model_drawers.h"

#include <gmock/gmock.h>

#include "platform/reflect/yaml.h"
#include "story/actors/layered_model_controller.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using testing::ElementsAre;

std::vector<int> Order(LayeredModelDrawables& drawables, const ModelAnimator& model, ModelSorting sorting) {
    const std::span<const int> sorted = drawables.Sorted(model, sorting);
    return {sorted.begin(), sorted.end()};
}

TEST(LayeredModelDrawables, FollowTheDepthOfTheExpressionInPlayAndKeepTheModelsOrderAmongEquals) {
    ModelAnimator doll(ModelDefinition::From(ParseYaml(R"(
sprites: doll
layers:
  back: {sprite: back, depth: 2}
  body: {sprite: body}
  hand: {sprite: hand}
  face: {sprite: face}
expressions:
  neutral: {}
  wave: {hand: {depth: -1}, back: {depth: 0}}
)",
                                                       "doll.yaml")));
    LayeredModelDrawables drawables(doll);
    // The numbers are the layers in the order of the definition. At first back alone has a depth,
    // 2, so it leads when the farthest comes first and ends the list when the nearest does.
    EXPECT_THAT(Order(drawables, doll, ModelSorting::FarthestFirst), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Order(drawables, doll, ModelSorting::NearestFirst), ElementsAre(1, 2, 3, 0));

    doll.Trigger("wave");
    // Now hand, at -1, is the nearest, and back shares depth 0 with body and face, where the
    // definition's order decides.
    EXPECT_THAT(Order(drawables, doll, ModelSorting::FarthestFirst), ElementsAre(0, 1, 3, 2));
    EXPECT_THAT(Order(drawables, doll, ModelSorting::NearestFirst), ElementsAre(2, 0, 1, 3));
}

using ModelDrawers = FreshGame;

TEST_F(ModelDrawers, ABlurWithoutADurationAppliesAtOnce) {
    const TestScene scene;
    Object& model = TestScene::Add("{LayeredModelController: {}}");
    const Ref<LayeredModelController> controller = model.Get<LayeredModelController>();
    controller->Load("Grace");
    LayeredModelDirectDrawer& drawer = model.Add<LayeredModelDirectDrawer>(controller);

    drawer.BlurAsync(0.5f, 0);
    EXPECT_EQ(drawer.BlurIntensity, 0.5f);
    drawer.BlurAsync(1, 1);
    EXPECT_EQ(drawer.BlurIntensity, 0.5f) << "a blur with a duration takes its time";
    // More than the second that the blur takes, at 60 frames a second.
    TestScene::Frames(70);
    EXPECT_EQ(drawer.BlurIntensity, 1);
}

}  // namespace
}  // namespace vf
