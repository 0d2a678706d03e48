/*
 * Checks the story map from its text tables up to the running scene. The first two tests call the
 * table loaders and the drop picker directly. The others arrange the save and the folder levels,
 * call Enter, open a tab where the map itself matters, then press buttons by member name and read
 * the result from the scene, GameState, the save or the wardrobe. Levels and drops go in before
 * Enter, because it saves the wardrobe and then loads the scene. Several tests change the save and
 * Enter again to start the scene anew from it.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "progress/wardrobe/folder.h"
#include "story/map/area_conversations.h"
#include "story/map/area_entry.h"
#include "story/map/story_tables.h"
#include "story/story_scene.h"

namespace vf {
namespace {

TEST(StoryTables, BreakLinesAndRefuseMalformedRows) {
    // Spaces and a plus sign around a level are accepted, so " +2 " reads as 2. A # becomes a line
    // break in the description alone: "One#Two" is split, while "Name #1" keeps its sign.
    const std::string row = "a\tName #1\t1\t +2 \t3\t4\tOne#Two\tj\tb\tbj\t名前";
    const ChapterData chapter = LoadChapterData(row).at("a");
    EXPECT_EQ(chapter.DisplayName + "|" + chapter.DisplayNameJP, "Name #1|名前");
    EXPECT_EQ(chapter.Description, "One\nTwo");
    EXPECT_EQ(chapter.requirements, (FolderLevels{1, 2, 3, 4}));
    // Each table breaks one rule: an empty line after the last row, the same key twice, and a
    // level that is not a number.
    const std::string twoRows = row + "\n" + row;
    for (const std::string& table : {row + "\n", twoRows, Replace(row, "\t3", "\tx")})
        EXPECT_THROW(LoadChapterData(table), LoadError) << table;

    const LostData piece = LoadLostData("Group\tName #1\tJP\tscript\textra").at(0);
    EXPECT_EQ(piece.Header + "|" + piece.DisplayName + "|" + piece.DisplayNameJP + "|" + piece.Script,
              "Group|Name #1|JP|script");
    EXPECT_THROW(LoadLostData("Group\tName\tJP"), LoadError);
}

TEST(AreaDrops, ShareTwoBitsAndFourDust) {
    EXPECT_TRUE(AreaDrops({}).empty());
    // Each 1 in the flags stands for one character who may receive drops. Two bits cannot reach
    // all four characters of "1111" in one draw, so the item names are gathered over 100 draws, by
    // which time 2 * 4 = 8 different ones must have turned up. The totals are checked on every
    // draw.
    for (const char* flags : {"1000", "0101", "1011", "1111"}) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 100; ++draw) {
            const auto drops = AreaDrops(CharactersOf(flags));
            int bits = 0, dust = 0;
            for (const auto& [item, amount] : drops) {
                (item.ends_with("Bit") ? bits : dust) += amount;
                seen.insert(item);
            }
            ASSERT_EQ(std::pair(bits, dust), std::pair(2, 4)) << flags;
        }
        EXPECT_EQ(seen.size(), 2 * CharactersOf(flags).size()) << "everyone can get both";
    }
}

class StoryMap : public StoryScene {
protected:
    // The levels follow the order of kStoryCharacters.
    static void SetLevels(const FolderLevels& levels) {
        for (size_t i = 0; i < levels.size(); ++i) Wardrobe::getFolder(kStoryCharacters[i])->level = levels[i];
    }
    static void Open(const char* tab = "Map") { Call("StoryUI.ShowMap", {tab}); }
    static bool Is(const std::string& entry, const std::string& field) {
        return Get(entry + "/ChapterEntry." + field).AsBool();
    }
};

TEST_F(StoryMap, ANewPartNeedsItsTurnAndEveryFolderLevel) {
    save.Chapter0Progress = 4;
    save.Chapter1Progress = 2;
    // Two parts of chapter 1 are done, so the third is next in turn. Only the third folder's level
    // changes, and 7 and 8 lie on either side of what that part asks for. The fourth part stays
    // shut in both rounds, since its turn has not come.
    for (const int zadadu : {7, 8}) {
        SetLevels({44, 6, zadadu, 6});
        Enter();
        EXPECT_EQ(IsShown("Tags/New"), zadadu == 8);
        Open();
        EXPECT_EQ(Is("chapter1_3", "Enabled"), zadadu == 8);
        EXPECT_EQ(IsShown("Normal/Chapter"), zadadu == 8) << "it opens on the areas when no part is due";
        EXPECT_EQ(GameState::SkipEnabled, zadadu == 7) << "a cleared part is selected instead";
        EXPECT_TRUE(Is("chapter1_2", "Cleared") && Is("chapter1_2", "Enabled"));
        EXPECT_FALSE(Is("chapter1_4", "Enabled") || IsShown("Section2"));
    }
}

TEST_F(StoryMap, ChaptersAreTitledInTheStorysLanguage) {
    save.Chapter0Progress = 4;
    for (const auto& [locale, title] : {std::pair("en", "Alley Cat Alibi"), std::pair("ja", "路地裏ネコのアリバイ")}) {
        save.Locale = locale;
        Enter();
        Open();
        // The info pane shows the selected part, so chapter1_1 is selected by name before its
        // title is read there.
        Call("ExampleStorySelect.SetChapterInfo", {"chapter1_1"});
        EXPECT_EQ(Get("chapter1_1/Open/Label.text").AsText(), title);
        EXPECT_EQ(Get("Chapter/Info/Title/Label.text").AsText(), title);
    }
}

TEST_F(StoryMap, TheFinalChapterStartsWithSkippingOff) {
    save.Chapter0Progress = 4;
    save.Chapter1Progress = 2;
    // With these levels chapter1_3 is not due, so the map selects a cleared part and turns
    // skipping on, as the test of new parts shows for level 7. The final chapter starts from Enter
    // alone and has to turn it off again.
    SetLevels({44, 6, 7, 6});
    save.Chapter6Ready = 2;
    Enter();
    EXPECT_EQ(GameState::VNScript, "chapter6_1");
    EXPECT_FALSE(GameState::SkipEnabled) << "the map's cleared part must not let the final chapter be skipped";
}

TEST_F(StoryMap, AnInterruptedPartIsSelectedAndResumesInEitherLanguage) {
    save.Chapter0Progress = save.Chapter1Progress = 4;
    // The suffix records that the part was left in Japanese. The log line expected below names the
    // part without it, so the place is found whatever the language.
    save.ContinueChapter = "chapter1_1_JP";
    save.ContinuePost = true;
    for (const char* key : {"whatcat0", "whatcat2"}) save.songRecords[key].StoryClear = true;
    // Indexing alone adds a record without marking a story clear, and the badge must not count it.
    save.songRecords["whatcat3"];
    SetLevels({20, 20, 20, 20});
    Enter();
    EXPECT_TRUE(IsShown("Tags/Resume"));
    Open();
    EXPECT_EQ(Get("chapter1_1/Badge/Image.sprite").AsText(), "story/clear_2");
    // Nothing was selected by hand, so this also shows that opening the map picked the interrupted
    // part.
    Call("ExampleStorySelect.ChooseChapterStory");
    EXPECT_TRUE(WasLogged("chapter1_1 PostStageBattle"));
}

TEST_F(StoryMap, TheLastRowLeavesForTheEnding) {
    save.Chapter6Progress = 3;
    save.Chapter6Ready = 6;
    SetLevels({44, 44, 44, 44});
    Enter();
    Open();
    Call("ExampleStorySelect.ChooseChapterStory");
    EXPECT_EQ(GameState::Ending, 1);
    EXPECT_TRUE(SceneChange::IsUnderWay());
    // The last row changes the scene in place of playing a script.
    EXPECT_FALSE(Novel::Player().IsPlaying());
}

TEST_F(StoryMap, AnOfferLastsUntilItIsPlayedOrASongIsStarted) {
    save.Chapter1Progress = 4;
    Enter();
    EXPECT_EQ(AreaPool().size(), 51u);
    EXPECT_EQ(UpdateAreaOffer(), "") << "nothing before the prologue has begun";
    // The failed attempt must leave the reroll pending, or no offer would be drawn once the
    // prologue has begun.
    EXPECT_TRUE(save.rerollAreaScript);

    save.Chapter0Progress = 1;
    // Marking every script but one as played leaves the draw a single candidate, which makes the
    // random offer predictable.
    for (const std::string_view script : AreaPool()) save.areaScripts.emplace_back(script);
    std::erase(save.areaScripts, "mall-0-15-1000");
    Enter();
    EXPECT_EQ(UpdateAreaOffer(), "mall-0-15-1000");
    Enter();
    Novel::Variables().Set("G_area_disabled", "True");
    EXPECT_EQ(UpdateAreaOffer(), "");
    Novel::Variables().Set("G_area_disabled", "false");

    // Whatever either pane has selected, the button plays its own entry.
    Open();
    Call("ExampleStorySelect.SetAreaInfo", {"Places/street"});
    Call("ExampleStorySelect.ChooseAreaStory", {"Places/mall"});
    EXPECT_EQ(GameState::VNScript, "mall-0-15-1000");
    // Four is all the dust of one draw, so nobody shared it with Grace.
    EXPECT_EQ(Wardrobe::getItems("GraceDust"), 4);
    EXPECT_TRUE(Wardrobe::checkStat("Grace Convo", 1));
    EXPECT_EQ(UpdateAreaOffer(), "");

    // Set by hand, as no song is started here. The pool is used up by now, so an offer can only be
    // a repeat.
    save.rerollAreaScript = true;
    EXPECT_NE(UpdateAreaOffer(), "") << "with all of them played, any can come again";
}

TEST_F(StoryMap, LostDataCostsAshesOnceAndTheFourthPieceEarnsATitle) {
    save.Locale = "ja";
    save.purchasedLostData = {"lost-prompt-book", "lost-first-fold", "lost-fault-log"};
    // The piece costs 100, and 199 - 100 = 99 is what must remain after both presses. With the
    // three pieces already bought it makes the fourth, which earns the title.
    Wardrobe::addDrops({{"Ashes", 199}});
    Enter();
    Open("Archives");
    Call("lost-the-fall/AreaEntry.SelectArchiveEntry");
    for (int press = 0; press < 2; ++press) Call("ExampleStorySelect.unlockLostData");
    EXPECT_EQ(Wardrobe::getItems("Ashes"), 99);
    EXPECT_TRUE(Wardrobe::hasTitle("Archivist"));

    Call("lost-last-lines/AreaEntry.SelectArchiveEntry");
    EXPECT_TRUE(IsShown("UnlockOff"));
    const ArchiveHeader& group = *World::Find("lost-last-lines")->Parent()->Parent()->Get<ArchiveHeader>();
    EXPECT_EQ(group.displayName, "Private Papers") << "a group keeps the one name the table gives it";
    // This piece has not been bought, so the button must play nothing.
    Call("ExampleStorySelect.ChooseAreaStoryArchives");
    EXPECT_FALSE(Novel::Player().IsPlaying());

    Call("lost-the-fall/AreaEntry.SelectArchiveEntry");
    Call("ExampleStorySelect.ChooseAreaStoryArchives");
    // Skipping runs the script to its end within the five seconds, after which the selection
    // screen has to be back and the archive flag cleared.
    Novel::Player().skipping = true;
    Wait(5);
    EXPECT_TRUE(Get("ExampleStorySelect.visible").AsBool());
    EXPECT_FALSE(GameState::ArchivesArea);
}

}  // namespace
}  // namespace vf
