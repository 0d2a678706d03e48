/*
 * Runs tweens frame by frame in a test scene and compares the values they have reached with ones
 * worked out by hand at 60 frames a second. It covers the easing curves, chained and joined steps,
 * tweens of no length, competing tweens, and what stops a tween or lets it run on.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/reflect/schema.h"
#include "support/test_scene.h"

namespace vf {
namespace {

struct Tweening : testing::Test, TestScene {
    Object& object = Object::Create("dot");
};

TEST(Ease, CurvesHaveTheirKnownValues) {
    // The number is checked beside the name because a curve added in the middle of the enum would
    // shift all that follow it.
    const struct {
        const char* name;
        int number;
        float t, value;
    } cases[] = {
        {"Linear", 1, 0.3f, 0.3f},           {"InSine", 2, 0.5f, 0.29289f},       {"OutQuad", 6, 0.5f, 0.75f},
        {"InOutCubic", 10, 0.25f, 0.0625f},  {"OutExpo", 18, 0.5f, 0.96875f},     {"InCirc", 20, 0.6f, 0.2f},
        {"OutElastic", 24, 0.15f, 1.35355f}, {"InBack", 26, 0.5f, -0.0877f},      {"InOutBack", 28, 0.25f, -0.09968f},
        {"OutBounce", 30, 0.5f, 0.765625f},  {"InOutBounce", 31, 0.75f, 0.88281f}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(FromValue<Ease>(c.name)), c.number);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(c.number), c.t), c.value, 1e-4) << c.name;
    }
}

TEST_F(Tweening, AChainRunsStepByStepFromWhereEachFindsThings) {
    int calls = 0;
    Tween(object)
        .LocalMoveX(4, 1)
        .Wait(0.5f)
        .Call([&] { ++calls; })
        .LocalMove({1, 1}, 1)
        .Relative()
        .Ease(Ease::Linear)
        .With()
        .Scale(3, 0.5f)
        .OnComplete([&] { calls += 10; });
    // Half of the first second has passed, and the default curve is then at 0.75 of the way: 4 *
    // 0.75 = 3.
    Frames(30);
    EXPECT_NEAR(object.LocalPosition().x, 3, 1e-3);
    Frames(90);
    // At 2 seconds the relative move, begun at 1.5, is half done. It started from the 4 that the
    // first step reached, not from the 0 at which the chain was built.
    EXPECT_NEAR(object.LocalPosition().x, 4.5, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
    EXPECT_EQ(calls, 1);
    Frames(40);
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 1, 0));
    EXPECT_EQ(calls, 11);
}

TEST_F(Tweening, NoLengthFinishesAtOnceAndTheLaterTweenWins) {
    Tween(object).Rotate(90, 0);
    // No frame has run yet, so a tween of no length must take effect within its own statement.
    EXPECT_EQ(object.LocalRotation(), 90);
    Tween(object).Rotate(0, 0.1f);
    Tween(object).Rotate(45, 0.1f);
    Frames(10);
    EXPECT_EQ(object.LocalRotation(), 45);
}

TEST_F(Tweening, KilledPausedAndOrphanedTweensStandStill) {
    float killed = 0, paused = 0, unscaled = 0, orphaned = 0;
    Object& doomed = Object::Create("doomed");
    const TweenHandle handle = Tween(object).Value(killed, 1, 1).Ease(Ease::Linear).OnComplete([] { FAIL(); });
    Tween(object).Value(paused, 1, 1).Ease(Ease::Linear);
    Tween(object).Value(unscaled, 1, 1).Unscaled();
    Tween(doomed).Value(orphaned, 1, 1).Ease(Ease::Linear).Unscaled();
    Frames(30);
    handle.Kill();
    doomed.Destroy();
    Frames(6);
    Tweens::timeScale = 0;
    Frames(60);
    // Each value stops at the frame that halted it: 30 frames for the killed and the orphaned one,
    // 36 for the one held by the time scale. The unscaled one runs on to its end.
    EXPECT_NEAR(killed, 0.5, 1e-3);
    EXPECT_NEAR(orphaned, 0.5, 1e-3);
    EXPECT_NEAR(paused, 0.6, 1e-3);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(Tweening, OverlappingShakesLeaveTheObjectWhereItWas) {
    Tween(object).Shake(1, 0.3f);
    Frames(5);
    EXPECT_GT(glm::length(object.LocalPosition()), 0);
    // This shake starts while the object is still displaced by the first. Taking that place as the
    // one to return to would leave the object off its mark.
    Tween(object).Shake(1, 0.3f, 50);
    Frames(30);
    EXPECT_LT(glm::length(object.LocalPosition()), 1e-5);
}

}  // namespace
}  // namespace vf
