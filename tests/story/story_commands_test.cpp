/*
 * Checks which script a launch starts with, and what the story's commands and its battle screen do
 * to the save, the wardrobe and GameState. FirstScript is a plain choice from a save and two
 * flags, tested by a table. The rest runs in the story scene: scripts end a chapter, pay a bonus
 * or open a battle, and the screen's methods are called by name. Relaunch or LoadData then shows
 * what was written to the save.
 */
#include "story/story_commands.h"

#include <gtest/gtest.h>

#include "core/chart/song_data.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/locale/locale.h"
#include "progress/wardrobe/outfit.h"
#include "story/first_script.h"
#include "story/story_scene.h"

namespace vf {
namespace {

TEST(FirstScript, ResumesOnlyTheChapterThatTheSaveNames) {
    struct Case {
        const char *continueChapter, *locale;
        int chapter6Ready;
        bool continuePost, storyBattle, firstBoot;
        const char *name, *label;
    };
    // A battle under way comes first and resumes the saved chapter before or after it, if one is
    // saved. Otherwise Chapter6Ready leads to chapter6_1 at 2 and chapter6_2 at 3, while 4 goes
    // past the battle of chapter6_2 and 5 leads nowhere special. A part resumes after its battle
    // if it is the saved chapter, whatever the language suffix: chapter6_1_JP with English becomes
    // chapter6_1. A first boot treats chapter0_1 likewise.
    constexpr Case kCases[] = {
        {"chapter1_1_JP", "en", 2, false, true, true, "chapter1_1_JP", "PreStageBattle"},
        {"chapter1_1", "ja", 0, true, true, false, "chapter1_1", "PostStageBattle"},
        {"", "ja", 1, true, true, false, "Initialization", ""},
        {"chapter1_1", "en", 2, true, false, false, "chapter6_1", ""},
        {"chapter6_1_JP", "en", 2, true, false, false, "chapter6_1", "PostStageBattle"},
        {"chapter6_1", "ja", 3, true, false, false, "chapter6_2_JP", ""},
        {"", "en", 4, false, false, false, "chapter6_2", "PostStageBattle"},
        {"", "en", 5, false, false, false, "Initialization", ""},
        {"chapter1_1", "ja", 0, true, false, true, "chapter0_1_JP", "FirstBoot"},
        {"chapter0_1", "en", 0, true, false, true, "chapter0_1", "PostStageBattle"},
    };
    for (const Case& c : kCases) {
        Save save;
        save.Chapter6Ready = c.chapter6Ready;
        save.ContinueChapter = c.continueChapter;
        save.ContinuePost = c.continuePost;
        save.Locale = c.locale;
        const FirstScript script = FirstScript::Choose(save, c.storyBattle, c.firstBoot);
        EXPECT_EQ(script.name + " " + script.label, std::string(c.name) + " " + c.label) << "case " << &c - kCases;
    }
}

using StoryCommands = StoryScene;

TEST_F(StoryCommands, EndChapterSavesProgressChoicesAndTheTwinsTurn) {
    // The 4 gives way to the lower 3 that the script sets, unlike the progress of chapter 6, which
    // the next test shows being kept.
    save.Chapter2Progress = 4;
    save.ContinueChapter = "chapter3_1";
    Wardrobe::getFolder("Zadadu")->level = 30;
    Enter();
    Play("@set G_chapter_2 = 3\n@set G_chapter_3 = 1\n@set G_family = 2\n@EndChapter\n@set after = 1");
    // EndChapter stops the script, so the assignment after it is not reached.
    EXPECT_EQ(Variable("after"), "");
    EXPECT_EQ(Get("Levels/Zadadu/Level/Label.text").AsText(), "LV22") << "the hub shows the level from before";

    Relaunch();
    Wardrobe::EnsureLoaded();
    EXPECT_EQ(save.Chapter2Progress, 3);
    EXPECT_EQ(save.ContinueChapter, "");
    EXPECT_EQ(save.storyGlobals.at("G_family"), "2");
    EXPECT_EQ(save.metaStatus, MetaStatus::HITORI);
    EXPECT_TRUE(Wardrobe::FirstOutfitNamed("Black Heart")->unlocked);
}

TEST_F(StoryCommands, TheFinalChapterRunsOnToTheEnding) {
    save.Locale = "ja";
    Enter();
    Play("@set G_chapter_6 = 1\n@EndChapter");
    EXPECT_EQ(save.Chapter6Ready, 3);
    EXPECT_EQ(GameState::VNScript, "chapter6_2_JP");
    Wait(0.1);
    EXPECT_EQ(Variable("chapter"), "6-2");
    Locale::Select("ja");
    Call("Caption/ChapterText.SetValue");
    EXPECT_EQ(Get("Caption/Label/Label.text").AsText(), "Chapter 6-2") << "in either language";
    // The language is global, so it is put back for what follows.
    Locale::Select("en");

    Play("@set G_chapter_6 = 2\n@EndChapter\n@set after = 1");
    EXPECT_EQ(GameState::Ending, 1);
    EXPECT_EQ(Variable("after"), "");
    EXPECT_TRUE(SceneChange::IsUnderWay());
    // Ending the chapter again with a lower result must not take back the progress of 2 or the
    // readiness of 4.
    Play("@set G_chapter_6 = 1\n@EndChapter");
    EXPECT_EQ(save.Chapter6Progress, 2);
    EXPECT_EQ(save.Chapter6Ready, 4);
}

TEST_F(StoryCommands, ClearBonusPaysEachKind) {
    Enter();
    const int silver = Wardrobe::SilverCoinz(), gold = Wardrobe::GoldCoinz();
    Play(R"(@ClearBonus Name:"Silver COINZ"
            @ClearBonus Name:gold Amount:3
            @ClearBonus Name:outfit
            @ClearBonus Name:"outfit,Stray Cat"
            @ClearBonus Name:SeraBit Amount:2)");
    // The third line names no outfit, which is logged, and the payments after it still go through.
    EXPECT_TRUE(WasLogged("test.story:3: "));
    EXPECT_EQ(Wardrobe::SilverCoinz(), silver + 1);
    EXPECT_EQ(Wardrobe::GoldCoinz(), gold + 3);

    Relaunch();
    Wardrobe::EnsureLoaded();
    EXPECT_TRUE(Wardrobe::FirstOutfitNamed("Stray Cat")->unlocked);
    EXPECT_EQ(Wardrobe::getItems("SeraBit"), 2);
    EXPECT_EQ(Wardrobe::getItems("outfit"), 0);
}

TEST_F(StoryCommands, ABattleBorrowsTheFolderUntilThePlayerBacksOut) {
    Enter();
    GameState::Folder = "Sera";
    GameState::VNScript = "chapter3_2";
    Play("@set stageBattleSong = \"unknown\"\n@set stageBattleCharacter = \"Hitori\"\n@StageBattle");
    EXPECT_EQ(GameState::CurrentSongData->SongCode, "unknown");
    EXPECT_EQ(Wardrobe::Character(), "Hitori");
    EXPECT_EQ(GameState::Folder, "Zadadu");

    // This battle opens before the first is cancelled. CachedFolder must still hold Sera and not
    // the borrowed Zadadu, or backing out would return to the wrong folder. A song that does not
    // exist falls back to tutorial, and an empty character to Grace.
    Play("@set stageBattleSong = \"no such song\"\n@set stageBattleCharacter = \"\"\n@StageBattle");
    EXPECT_EQ(GameState::CurrentSongData->SongCode, "tutorial");
    EXPECT_EQ(Wardrobe::Character(), "Grace");
    EXPECT_EQ(GameState::CachedFolder, "Sera");

    Call("StoryBattleSelect.cancelStory");
    EXPECT_FALSE(GameState::StoryBattle);
    EXPECT_EQ(GameState::Folder, "Sera");
    EXPECT_EQ(Wardrobe::tempOutfitID, -1);
    EXPECT_EQ(SaveManager::LoadData().ContinueChapter, "chapter3_2");
}

class BattleScreen : public StoryScene {
protected:
    // Called by each test itself, because the save may have to be prepared before the scene is
    // entered.
    static void Open() {
        Enter();
        Play("@set stageBattleSong = \"insomnia\"\n@StageBattle");
    }
};

TEST_F(BattleScreen, AngelModeIsExplainedOnceAndOnlyForEasy) {
    Open();
    Call("StoryBattleSelect.toggleAngelMode");
    EXPECT_TRUE(GameState::IsAngelMode() && IsShown("AngelPopup"));
    // Leaving EASY ends angel mode and takes its button and popup away. Switching it on again
    // after the return to EASY brings no popup, as the explanation has been given.
    Call("StoryBattleSelect.TapDiffButton", {1});
    EXPECT_FALSE(GameState::IsAngelMode() || IsShown("AngelPopup") || IsShown("AngelButton"));
    Call("StoryBattleSelect.TapDiffButton", {0});
    Call("StoryBattleSelect.toggleAngelMode");
    EXPECT_FALSE(IsShown("AngelPopup"));
}

TEST_F(BattleScreen, ADifficultyWithoutAChartIsDimmedAndSaysNothing) {
    Open();
    GameState::CurrentSong->dummy[3] = true;
    // The screen was set up before the chart was marked as missing, so it has to take in the song
    // again.
    Call("StoryBattleSelect.initSong");
    for (const auto& [difficulty, missing] : {std::pair{"HARD", false}, {"OVERLOAD", true}}) {
        const std::string button = std::string("Difficulties/") + difficulty;
        EXPECT_EQ(Get(button + "/PWTag/Label.text").AsText().empty(), missing) << difficulty;
        EXPECT_EQ(Get(button + "/DiffNumber/Label.text").AsText().empty(), missing) << difficulty;
        EXPECT_EQ(Get(button + "/Button.interactable").AsBool(), !missing) << difficulty;
    }
}

TEST_F(BattleScreen, WarnsOfRankFAndThenStartsForFree) {
    save.Chapter6Ready = 5;
    save.rerollAreaScript = false;
    Open();
    EXPECT_FALSE(IsShown("BACK"));
    Call("StoryBattleSelect.GoToNextScene", {"OutfitSelect"});
    Call("StoryBattleSelect.togglePlayPopup");
    Call("StoryBattleSelect.confirmPlay");
    EXPECT_FALSE(IsShown("PlayPopup")) << "no coin can be spent without network time";

    // With HP lowered this far, processPlay stops at the warning, and the scene changes only with
    // confirmF.
    Wardrobe::Outfit().modifyStat("HP", -7);
    Call("StoryBattleSelect.processPlay");
    EXPECT_TRUE(IsShown("FPopup"));
    EXPECT_FALSE(SceneChange::IsUnderWay());

    Call("StoryBattleSelect.confirmF");
    EXPECT_TRUE(SceneChange::IsUnderWay());
    EXPECT_FALSE(GameState::SpentCoinz || GameState::DropBoost);
    EXPECT_EQ(GameState::CoinzEXPMod, 0.75f);
    EXPECT_TRUE(SaveManager::LoadData().rerollAreaScript);
}

}  // namespace
}  // namespace vf
