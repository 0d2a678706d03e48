/*
 * Runs small menu widgets in a test scene and checks what they show after a number of frames. Most
 * tests change the folder, the difficulty or the save, step the frames so that the widget notices,
 * and then read its state. The frame counts matter, because fades, video time and the delay before
 * a notice counts as seen all run on them. The last tests ask which control a touch reaches.
 */
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "menus/widgets/character_entries.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointers.h"
#include "platform/video/video_player.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

// The wardrobe is loaded before each test body, as the widgets under test may read it.
class Widgets : public FreshGame {
protected:
    Widgets() { Wardrobe::EnsureLoaded(); }

    TestScene scene;
};

TEST(SpriteEntries, ShortListsFallBackOnOtherCharacters) {
    struct Case {
        SpriteEntries entries;
        const char* character;
        MetaStatus status;
        std::optional<int> index;
    };
    using enum MetaStatus;
    // The same name gets another index as the list's length, its flags or the status change: the
    // Joker has 2 in a plain list of five, 4 with the first flag and 5 in a flagged list of six.
    // The result stays within the list, and an unknown name gets none.
    for (const Case& each : {Case{{4}, "Hitori", BOTH, 3},
                             {{5}, "Hitori", ZADADU, 4},
                             {{5, true}, "Hitori", BOTH, 3},
                             {{5, true}, "Joker", BOTH, 4},
                             {{5}, "Joker", BOTH, 2},
                             {{6, true}, "Joker", BOTH, 5},
                             {{5, false, true}, "Zadadu", HITORI, 4},
                             {{5, false, true}, "Hitori", ZADADU, 2},
                             {{6}, "Nobody", BOTH, std::nullopt}})
        EXPECT_EQ(each.entries.IndexOf(each.character, each.status), each.index) << each.character;
}

TEST_F(Widgets, TheTwinsFolderShowsWhoeverIsOnStage) {
    const CharacterSource source{.folderDependent = true};
    EXPECT_EQ(source.Character(true), "Grace");
    GameState::Folder = "Zadadu";
    EXPECT_EQ(source.Character(true), "Zadadu");
    SaveManager::save.metaStatus = MetaStatus::HITORI;
    // With true the save's status overrides the folder's name; with false the folder's name
    // stands.
    EXPECT_EQ(source.Character(true), "Hitori");
    EXPECT_EQ(source.Character(false), "Zadadu");
}

TEST_F(Widgets, EachChangeOfCharacterLeavesAFadingCopy) {
    Object& widget = TestScene::Add(R"({SpriteRenderer: {}, CharacterSpecificSprite: {folderDependent: true,
        doubleFade: true, characterSprites: [emblems/Grace, emblems/Sera, emblems/Zadadu, emblems/Hakuno]}})");
    // Grace is already the starting folder, so three rounds make two changes and leave two copies,
    // the newer one first. Three frames a round are too few for a copy to fade out.
    for (const char* folder : {"Grace", "Sera", "Hakuno"}) {
        GameState::Folder = folder;
        TestScene::Frames(3);
    }
    ASSERT_EQ(widget.Children().size(), 2);
    EXPECT_EQ(widget.Children()[0]->Get<SpriteRenderer>()->sprite.Name(), "emblems/Sera");
    EXPECT_FLOAT_EQ(widget.Children()[0]->LocalPosition().z, -0.099f);
    TestScene::Frames(20);
    EXPECT_TRUE(widget.Children().empty());
    EXPECT_EQ(widget.Get<SpriteRenderer>()->color, kWhite);
}

TEST_F(Widgets, TheLoopHoldsTheSceneAndKeepsItsPlaceAcrossAChange) {
    const Ref<VideoPlayer> player = TestScene::Add("{use: menus/character_loop}").Get<VideoPlayer>();
    // The loading flag stays down until the loop is ready, which holds the scene back.
    EXPECT_FALSE(GameState::assetsLoaded);
    TestScene::Frames(60);
    EXPECT_TRUE(GameState::assetsLoaded);
    GameState::Folder = "Sera";
    TestScene::Frames(70);
    EXPECT_EQ(player->Clip().name, "video/loop_sera");
    // 60 and 70 frames make about 2.17 seconds. A clip started afresh at the change would have
    // reached 1.17 at most.
    EXPECT_GT(player->Time(), 2);
    EXPECT_EQ(player->color.a, 1);
}

TEST_F(Widgets, ANoticeCountsAsSeenAfterASecond) {
    Object& notice = TestScene::Add("{RailroadElement: {diffNotice: true}}");
    EXPECT_FALSE(notice.IsActive());
    // Two stays of 50 frames do not add up to a second: the check at the start of the third round
    // still finds the notice unseen. The 65 frames in one go are enough.
    for (const int frames : {50, 50, 65}) {
        // Reads the stored save, so the notice has to be written there and not just marked in
        // memory.
        EXPECT_FALSE(SaveManager::LoadData().RailroadDiff);
        GameState::CurrentDifficulty = Difficulty::HARD;
        notice.SetActive(true);
        TestScene::Frames(frames);
        // Leaving the difficulty hides the notice, which ends the stay.
        GameState::CurrentDifficulty = Difficulty::EASY;
        TestScene::Frames();
        EXPECT_FALSE(notice.IsActive());
    }
    EXPECT_TRUE(SaveManager::LoadData().RailroadDiff);
}

TEST_F(Widgets, TheSecondOutfitIsAnnouncedOnceAndNotInAStoryBattle) {
    const auto shows = [] {
        return TestScene::Add("{RailroadElement: {outfitRailroad: true, railroadIndex: 3}}").IsActive();
    };
    SaveManager::save.RailroadOutfit = 3;
    GameState::StoryBattle = true;
    // Held back by the story battle, the announcement is not used up, so it still shows
    // afterwards. That showing uses it up, and the next element stays hidden.
    EXPECT_FALSE(shows());
    GameState::StoryBattle = false;
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows());
}

TEST_F(Widgets, AWardrobeMarkerThatWaitsForTheStoryShowsOnlyOnceTheStoryIsFound) {
    const auto shows = [](bool waits) {
        const std::string waiting = waits ? "true" : "false";
        return TestScene::Add("{RailroadElement: {outfitRailroad: true, railroadIndex: 1, waitsForStory: " + waiting +
                              "}}")
            .IsActive();
    };
    SaveManager::save.RailroadOutfit = 1;
    // The waiting marker appears at step 3, the other one at each step. Unlike the announcement
    // above, showing it does not use it up.
    for (const auto& [railroad, shown] : {std::pair{1, false}, {2, false}, {3, true}}) {
        SaveManager::save.Railroad = railroad;
        EXPECT_EQ(shows(true), shown) << "at step " << railroad;
        EXPECT_TRUE(shows(false)) << "at step " << railroad;
    }
}

TEST_F(Widgets, TouchesPassThroughAGoodenedButtonsCorners) {
    TestScene::Add("{Canvas: {}, Image: {sprite: folders/card}, Button: {}, ButtonGoodener: {}}");
    TestScene::Frames();
    // The points differ only in height; the second one falls on the corner that the button gives
    // up.
    EXPECT_TRUE(Pointers::ControlAt({34, 430}));
    EXPECT_FALSE(Pointers::ControlAt({34, 530}));
}

TEST_F(Widgets, ATouchOnAGuidanceBubbleClosesItAndReachesTheButtonBeneath) {
    // The bubble is a child of the button and lies over its centre, so a touch there meets both.
    Object& canvas = TestScene::Add(R"(
        Canvas: {}
        children:
          - {name: Target, Button: {size: [200, 80]}, children: [{name: Bubble, Image: {size: [160, 60]}, TouchToClose: {}}]}
          - {name: Aside, at: [0, 200], Image: {size: [160, 60]}, TouchToClose: {}})");
    int clicks = 0;
    canvas.Child("Target").Get<Button>()->onClick.Listen(canvas, [&] { ++clicks; });
    TestScene::Frames();
    EXPECT_EQ(Pointers::ControlAt(Screen::kSize / 2.f)->Owner().name, "Target");

    // Press and release both come before the next frame and must still make one click.
    Input::Press(0, Screen::kSize / 2.f);
    Input::Release(0);
    TestScene::Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(canvas.Child("Target/Bubble").IsActive());
    EXPECT_TRUE(canvas.Child("Aside").IsActive()) << "a touch elsewhere";
}

}  // namespace
}  // namespace vf
