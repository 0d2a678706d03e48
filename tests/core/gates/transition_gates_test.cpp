/*
 * Runs the gates prefab frame by frame and checks when it opens, closes and shows its logo. The
 * tests steer it through shared GameState flags, set before the prefab is added, and through
 * GameState::Gates, which they use once the prefab is in the scene.
 */
#include "core/gates/transition_gates.h"

#include <gtest/gtest.h>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using Gates = FreshGame;

TEST_F(Gates, OpenToTheShapeOfTheScreen) {
    const std::pair<Vec2, std::string> cases[] = {
        {{1080, 1920}, "9x16"}, {{1080, 2400}, "9x20"}, {{1080, 2640}, "9x22"}, {{1200, 1920}, "3x4"}};
    for (const auto& [size, name] : cases) EXPECT_EQ(TransitionGates::AspectOf(size).name, name);
}

TEST_F(Gates, StayClosedUntilHalfASecondAfterTheSceneIsReady) {
    const TestScene scene;
    GameState::GatesClosed = true;
    GameState::VNLoaded = false;
    TestScene::Add("{use: ui/gates}");
    // These two seconds must not count towards the delay. At 60 frames a second it ends 30 frames
    // after VNLoaded is set, and the checks at 28 and 34 frames leave a margin around that.
    TestScene::Frames(120);
    GameState::VNLoaded = true;
    TestScene::Frames(28);
    EXPECT_TRUE(SceneChange::BlocksInput());
    TestScene::Frames(6);
    EXPECT_FALSE(SceneChange::BlocksInput());
}

TEST_F(Gates, ClosingDuringTheOpeningKeepsThemClosed) {
    const TestScene scene;
    GameState::GatesClosed = true;
    TestScene::Add("{use: ui/gates}");
    TestScene::Frames(10);
    GameState::Gates->CloseTheGates(true);
    // A full second outlasts the interrupted opening, so an opening still pending would show up as
    // GatesClosed turned false.
    TestScene::Frames(60);
    EXPECT_TRUE(GameState::GatesClosed);
    EXPECT_FALSE(GameState::UseTitleOnGates) << "there is no title to show";
}

TEST_F(Gates, ShowTheLogoOnlyOverTheVeil) {
    const TestScene scene;
    GameState::GatesClosed = true;
    TestScene::Add("{use: ui/gates}");
    const auto alpha = [](const char* path) { return World::Find(path)->Get<Image>()->color.a; };
    // Opening, then closing again; the veil is clear in between.
    constexpr int kOpenedBy = 40, kClosedBy = 30;
    // The opening must come first, because the closing pass starts from the open gates it leaves.
    for (const auto& [closing, frames] : {std::pair{false, kOpenedBy}, {true, kClosedBy}}) {
        if (closing) GameState::Gates->CloseTheGates(false);
        for (int frame = 0; frame < frames; ++frame) {
            TestScene::Frames();
            // The veil must be fully opaque in every frame that shows any of the logo.
            if (alpha("Gates/Logo") > 0) EXPECT_EQ(alpha("Gates/Veil"), 1) << "closing " << closing << ", " << frame;
        }
        EXPECT_EQ(alpha("Gates/Veil"), closing ? 1 : 0) << closing;
    }
}

}  // namespace
}  // namespace vf
