#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace vf {
namespace {

using enum TouchPhase;

struct Fingers : testing::Test, TestScene {
    /// The only touch of each of the next frames.
    static std::vector<std::pair<TouchPhase, Vec2>> Watch(int frames) {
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
    EXPECT_EQ(Watch(6), (std::vector<std::pair<TouchPhase, Vec2>>{
                            {Began, {10, 0}}, {Ended, {10, 5}}, {Began, {20, 0}}, {Ended, {20, 5}}}));
}

TEST_F(Fingers, AKeyRestsOnItsPlaceAndFlicksFromThere) {
    Add("DeskFingers: {places: [[10, 10], [100, 10], [200, 10], [300, 10]], flickDistance: 20}");
    Input::SetKey(Key::X, true);
    Input::SetKey(Key::Up, true);
    EXPECT_EQ(Watch(4), (std::vector<std::pair<TouchPhase, Vec2>>{
                            {Began, {100, 10}}, {Moved, {100, 30}}, {Moved, {100, 10}}, {Stationary, {100, 10}}}));
    Input::CancelAll();
    EXPECT_EQ(Watch(3), (std::vector<std::pair<TouchPhase, Vec2>>{{Canceled, {100, 10}}}));
}

}  // namespace
}  // namespace vf
