/*
 * Feeds presses, moves, releases and keys to the static Input, runs engine frames, and reads back
 * the touches that each frame reports. Input queues what arrives between two frames, and a finger
 * shows one phase per frame, so several events may merge or wait. The later tests give events and
 * frames explicit moments in seconds, which makes the lateness of a touch or key exact.
 */
#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace vf {
namespace {

using enum TouchPhase;

// Being a TestScene as well as a gtest fixture, it gives each test a scene of its own and lets the
// bodies call Add and Frames directly.
struct Fingers : testing::Test, TestScene {
    /// The only touch of each of the next frames.
    static std::vector<std::pair<TouchPhase, Vec2>> Watch(int frames) {
        // Frames without a touch add nothing, so the result may be shorter than the number of
        // frames, and trailing silence is checked by asking for more frames than phases.
        std::vector<std::pair<TouchPhase, Vec2>> seen;
        for (int i = 0; i < frames; ++i) {
            Frames();
            for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.phase, touch.position);
        }
        return seen;
    }
};

TEST_F(Fingers, TwoTapsInsideOneFrameAreBothSeen) {
    for (const float x : {10.f, 20.f}) {
        Input::Press(3, {x, 0});
        Input::Move(3, {x, 5});
        Input::Release(3);
    }
    // Move and release fall into one frame and come out as Ended at the moved place, with no Moved
    // between. The second press waits until the first tap has ended, so two taps take four of the
    // six frames.
    EXPECT_EQ(Watch(6), (std::vector<std::pair<TouchPhase, Vec2>>{
                            {Began, {10, 0}}, {Ended, {10, 5}}, {Began, {20, 0}}, {Ended, {20, 5}}}));
}

TEST_F(Fingers, AKeyRestsOnItsPlaceAndFlicksFromThere) {
    Add("DeskFingers: {places: [[10, 10], [100, 10], [200, 10], [300, 10]], flickDistance: 20}");
    Input::SetKey(Key::X, true);
    Input::SetKey(Key::Up, true);
    // X stands for the second place, (100, 10). Up carries the finger 20 higher for one frame and
    // then back, although the key is still down.
    EXPECT_EQ(Watch(4), (std::vector<std::pair<TouchPhase, Vec2>>{
                            {Began, {100, 10}}, {Moved, {100, 30}}, {Moved, {100, 10}}, {Stationary, {100, 10}}}));
    Input::CancelAll();
    // Both keys are still down, yet after the one Canceled frame no new touch begins.
    EXPECT_EQ(Watch(3), (std::vector<std::pair<TouchPhase, Vec2>>{{Canceled, {100, 10}}}));
}

TEST_F(Fingers, APressKeepsHowLongBeforeTheFrameItCame) {
    constexpr double kFrameMoment = 100;
    Input::Press(0, {10, 0}, kFrameMoment - 0.01);
    Input::Press(1, {20, 0});
    Input::SetKey(Key::A, true, kFrameMoment - 0.004);
    // This moment lies a second after the frame's own, so the difference would be negative; it is
    // reported as 0.
    Input::SetKey(Key::S, true, kFrameMoment + 1);
    Engine::Step(kFrame, kFrameMoment);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_NEAR(Input::Touches()[0].lateness, 0.01, 1e-6);
    EXPECT_EQ(Input::Touches()[1].lateness, 0) << "without a moment of its own";
    EXPECT_NEAR(Input::PressLateness(Key::A), 0.004, 1e-6);
    EXPECT_EQ(Input::PressLateness(Key::S), 0) << "stamped after the frame";

    // A press that waits behind another for a frame counts from its own moment.
    Input::Release(0);
    Input::Press(0, {10, 0}, kFrameMoment + 0.002);
    Engine::Step(kFrame, kFrameMoment + 0.01);
    // The first of these frames shows the release and the second the new press, hence 100.02 -
    // 100.002 = 0.018.
    Engine::Step(kFrame, kFrameMoment + 0.02);
    ASSERT_EQ(Input::Touches()[0].phase, Began);
    EXPECT_NEAR(Input::Touches()[0].lateness, 0.018, 1e-6);
    EXPECT_EQ(Input::PressLateness(Key::A), 0) << "no longer pressed in this frame";
}

TEST_F(Fingers, AMoveKeepsHowLongBeforeTheFrameItsFirstMovementCame) {
    constexpr double kFrameMoment = 100;
    Input::Press(0, {10, 0}, kFrameMoment - 0.05);
    Input::Press(1, {20, 0});
    // The presses need a frame of their own, or the moves below would be taken together with
    // Began.
    Engine::Step(kFrame, kFrameMoment - 0.04);
    Input::Move(0, {10, 10}, kFrameMoment - 0.03);
    Input::Move(0, {10, 20}, kFrameMoment - 0.01);
    Input::Move(1, {20, 10});
    Engine::Step(kFrame, kFrameMoment);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Moved);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 20));
    // Position comes from the last move but lateness from the first: 100 - 99.97 = 0.03.
    EXPECT_NEAR(Input::Touches()[0].lateness, 0.03, 1e-6);
    EXPECT_EQ(Input::Touches()[1].lateness, 0) << "without a moment of its own";

    Engine::Step(kFrame, kFrameMoment + 0.01);
    EXPECT_EQ(Input::Touches()[0].phase, Stationary);
    EXPECT_EQ(Input::Touches()[0].lateness, 0);

    Input::Move(0, {10, 30}, kFrameMoment + 0.012);
    Input::Release(0);
    Engine::Step(kFrame, kFrameMoment + 0.02);
    EXPECT_EQ(Input::Touches()[0].phase, Ended);
    // The release carries no moment, so the move that merged into it supplies one: 100.02 -
    // 100.012 = 0.008.
    EXPECT_NEAR(Input::Touches()[0].lateness, 0.008, 1e-6) << "moved as it lifted";
}

}  // namespace
}  // namespace vf
