/*
 * Takes the wardrobe through loads, saves, relaunches and play, then checks the outfits, folder
 * levels, titles and counts that come out. Wardrobe, GameState and SaveManager are used without an
 * instance, so a value set in one step, such as GameState::Folder, steers the calls after it and
 * the order of steps matters. A typical path changes something, saves, loads an outfit table again
 * and reads the result back. SmallWardrobe brings a table of eight outfits, while the last test
 * loads the packaged one.
 */
#include <string>

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "platform/text/label.h"
#include "progress/wardrobe/folder_level_display.h"
#include "progress/wardrobe/small_wardrobe.h"

namespace vf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SmallWardrobe, AFirstLoadHandsOutWhatIsFree) {
    EXPECT_TRUE(Get("RTORVE Stage S").unlocked && Get("Divine Judgment").unlocked);
    EXPECT_FALSE(Get("Plain").unlocked || Get("Nuclear Drip").unlocked);
    EXPECT_TRUE(Wardrobe::getFolder("Joker")->joker);
    EXPECT_EQ(Wardrobe::Title(), "Initiate");
    EXPECT_THAT(Wardrobe::getHeaderList(), ElementsAre(0, 1, 2, 3, 4));

    const Outfit& outfit = Get("Black Heart");
    EXPECT_THAT((std::array{outfit.level, outfit.totalEXP, outfit.ignitions, outfit.StatPoints(), outfit.getStat("HP"),
                            outfit.getStat("SPC")}),
                ElementsAre(30, 4500, 2, 0, 5, 4));
}

TEST_F(SmallWardrobe, ProgressAndChoicesFollowTheirOutfitsIntoANewTable) {
    GameState::Folder = "Sera";
    Wardrobe::SetOutfitID(4);
    Get("Plain").gainEXP(1000);
    Get("Plain").spendPoint("ATK");
    Wardrobe::addGoldCoinz(2);
    Wardrobe::saveWardrobeData();

    Relaunch();
    // The new first row moves Grace's Plain from position 4 to 1. The saved choice has to follow
    // character and name, since position 4 is gone and Sera has a Plain of her own at position 2.
    Wardrobe::loadOutfitData(TableLine("Hakuno,New,Vim") + TableLine("Grace,Plain,Vim", "0,7,0,2") +
                             TableLine("Sera,Plain,Vim"));
    EXPECT_EQ(Wardrobe::Size(), 3);
    EXPECT_EQ(Wardrobe::OutfitID(), 1);
    EXPECT_EQ(Wardrobe::wardrobeRecords->folderOutfit.at("Sera"), 1);
    EXPECT_EQ(Wardrobe::Outfit().level, 10);
    EXPECT_EQ(Wardrobe::Outfit().StatPoints(), 1) << "the point that no longer fits is returned";
    EXPECT_FALSE(Wardrobe::changeCharacter("Joker"));
    EXPECT_EQ(Wardrobe::SilverCoinz(), 6);
    EXPECT_EQ(Wardrobe::GoldCoinz(), 0);
}

TEST_F(SmallWardrobe, ADamagedTableCostsNoProgress) {
    Get("Plain").gainEXP(100);
    Wardrobe::saveWardrobeData();
    for (const char* damage : {"Plain,Changed,x,", "Plain,Changed,100,1,"}) {
        EXPECT_TRUE(Wardrobe::loadOutfitData(Replace(table, "Plain,Nostalgia,100,", damage)));
        EXPECT_EQ(Wardrobe::OutfitAt(4)->level, 2);
        EXPECT_EQ(Wardrobe::OutfitAt(4)->ability, "Nostalgia");
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("Line 5 of the outfit table")).Times(2));

    // With no usable row the load fails and the eight outfits already loaded stay.
    EXPECT_FALSE(Wardrobe::loadOutfitData("Grace,Plain\n"));
    EXPECT_EQ(Wardrobe::Size(), 8);
}

TEST_F(SmallWardrobe, MissingFoldersAreMadeAgain) {
    Wardrobe::wardrobeRecords->songFolders.reset();
    Wardrobe::saveWardrobeData();
    Wardrobe::loadOutfitData(table);
    // The result is the EXP that did not fit: 0 means the remade folder took it all, and -1 means
    // there is no such folder.
    EXPECT_EQ(Wardrobe::gainFolderEXP("Sera", 10), 0);
    EXPECT_EQ(Wardrobe::gainFolderEXP("Nobody", 10), -1);
}

TEST_F(SmallWardrobe, BeforeItIsLoadedItIsHarmless) {
    Wardrobe::saveWardrobeData();
    const auto saved = ReadFile(SaveManager::path());
    Relaunch();
    SaveManager::LoadData();
    // The save has been read but no outfit table loaded. A save made in this state must leave the
    // file as it was, or the stored progress would be overwritten.
    Wardrobe::setTempOutfit("Grace", "Stage");
    Wardrobe::cycleOutfit();
    Wardrobe::saveWardrobeData();
    EXPECT_EQ(ReadFile(SaveManager::path()), saved);
    SaveManager::SetMetaStatus(MetaStatus::HITORI);
    EXPECT_EQ(SaveManager::save.wardrobeRecords->wardrobe->size(), 8u);
}

TEST_F(SmallWardrobe, ItOutlastsARereadOfTheSave) {
    Wardrobe::addDrops({{"Ashes", 3}});
    GameState::loadSettings();
    Wardrobe::saveWardrobeData();
    EXPECT_EQ(SaveManager::LoadData().wardrobeRecords->dropInventory.at("Ashes"), 3);
}

TEST_F(SmallWardrobe, TheStoryOutranksTheEventWhichOutranksThePlayer) {
    Wardrobe::SetCrossdressing(true);
    Wardrobe::setEventOutfit("Zadadu", "Nuclear Drip");
    EXPECT_EQ(Wardrobe::Character(), "Grace");

    GameState::SelectedEvent = Wardrobe::getCrownEvent("recursive", 3);
    EXPECT_EQ(Wardrobe::Character(), "Zadadu");
    GameState::SelectedEvent->stage = 1;
    EXPECT_EQ(Wardrobe::Character(), "Hitori");

    Wardrobe::setTempOutfit("Zadadu", "Black Heart");
    // An unknown outfit leaves the previous temporary one in place. Black Heart belongs to Hitori
    // but is worn by Zadadu here, so Outfit().character and Character() differ.
    Wardrobe::setTempOutfit("Sera", "No such outfit");
    EXPECT_EQ(Wardrobe::Outfit().character, "Hitori");
    EXPECT_EQ(Wardrobe::Character(), "Zadadu");
    Wardrobe::setTempOutfit("Sera", "Stage");
    EXPECT_EQ(Wardrobe::Character(), "Sera");

    // Loading ends the temporary outfit, so the event's shows again. The selection must equal what
    // the lookup now returns; a pointer to an older event object would fail.
    Wardrobe::loadOutfitData(table);
    EXPECT_EQ(Wardrobe::Outfit().name, "Nuclear Drip");
    EXPECT_EQ(GameState::SelectedEvent, Wardrobe::getCrownEvent("recursive", 3));
}

TEST_F(SmallWardrobe, ChoicesAreRememberedByFolderAndRole) {
    // Cycling skips positions and wraps from 7, the last of the eight, back to 0.
    for (const int expected : {4, 7, 0}) {
        Wardrobe::cycleOutfit();
        EXPECT_EQ(Wardrobe::OutfitID(), expected);
    }
    GameState::Folder = "Sera";
    Wardrobe::SetCrossdressing(true);
    Wardrobe::SetOutfitID(2);
    GameState::Folder = "Grace";
    EXPECT_TRUE(Wardrobe::changeOutfitByFolder("Grace"));
    EXPECT_EQ(Wardrobe::Character(), "Grace");
    // Outfit 2 was chosen in the Sera folder, yet changing to Hitori from the Grace folder brings
    // it back together with its crossdressing flag.
    EXPECT_TRUE(Wardrobe::changeCharacter("Hitori"));
    EXPECT_TRUE(Wardrobe::OutfitID() == 2 && Wardrobe::Crossdressing());

    Wardrobe::gainFolderEXP("Zadadu", 5000);
    SaveManager::SetMetaStatus(MetaStatus::HITORI);
    EXPECT_TRUE(Wardrobe::Outfit().name == "Black Heart" && Wardrobe::Outfit().unlocked);
    EXPECT_EQ(Wardrobe::wardrobeRecords->folderOutfit.at("Sera"), 1);
    EXPECT_EQ(Wardrobe::getFolder("Zadadu")->totalEXP, 3800);
}

TEST_F(SmallWardrobe, FoldersLevelUpToTheStorysCap) {
    struct Case {
        int progress, gain, level, totalEXP, surplus;
        float fraction;
    };
    Folder folder;
    // One folder runs through the cases, so the EXP adds up: 2550 + 7450 makes 10000, of which
    // 7750 fits under the cap and 2250 comes back. Raising the progress to 1 makes room for 150
    // more. At the cap toNextLevel reads 1, not 0.
    for (const Case& c : {Case{0, 249, 1, 249, 0, 0.996f},
                          {0, 1, 2, 250, 0, 0},
                          {0, 2300, 10, 2550, 0, 0.5f},
                          {0, 7450, 41, 7750, 2250, 1},
                          {1, 150, 42, 7900, 0, 1},
                          {4, 999, 44, 8200, 699, 1}}) {
        SaveManager::save.Chapter5Progress = c.progress;
        EXPECT_EQ(folder.gainEXP(c.gain), c.surplus);
        EXPECT_EQ(folder.level, c.level);
        EXPECT_EQ(folder.totalEXP, c.totalEXP);
        EXPECT_FLOAT_EQ(folder.toNextLevel(), c.fraction);
    }
    EXPECT_EQ(Wardrobe::gainFolderEXP("Joker", 500), 500);
}

TEST_F(SmallWardrobe, TheFolderLevelOnScreenFollowsALoad) {
    GameState::Folder = "Sera";
    Object& object = Object::Create("Level");
    const Label& label = object.Add<Label>();
    Component& display = object.Add<FolderLevelDisplay>();
    EXPECT_EQ(label.Text(), "LV01");

    Wardrobe::gainFolderEXP("Sera", 1600);
    // Saving first lets the load bring the 1600 EXP back; the label then has to show the folder as
    // it stands after the load.
    Wardrobe::saveWardrobeData();
    Wardrobe::loadOutfitData(table);
    display.OnUpdate();
    EXPECT_EQ(label.Text(), "LV07");
    object.Destroy();
}

TEST_F(SmallWardrobe, AngelModeEarnsNothingButBurnsCount) {
    GameState::GameMode = "angel";
    Wardrobe::unlockTitle("First Step");
    Wardrobe::incrementStat("Plays", 1);
    Wardrobe::addDrops({{"SeraGem", -2000}});
    EXPECT_FALSE(Wardrobe::hasTitle("First Step") || Wardrobe::checkStat("Plays", 0));

    GameState::GameMode = "standard";
    // The 2000 gems burned in angel mode and these 222 make 2222, counted across owners. The bits
    // stop at 443, and no title comes of them. Titles are matched by exact case.
    Wardrobe::addDrops({{"GraceGem", -222}, {"Ashes", -444}, {"GraceBit", -443}});
    EXPECT_TRUE(Wardrobe::hasTitle("GEMOLITION") && Wardrobe::hasTitle("Dust to Dust"));
    EXPECT_FALSE(Wardrobe::hasTitle("DUST TO DUST") || Wardrobe::hasTitle("Bit Crusher"));
}

TEST_F(SmallWardrobe, TitlesAreEarnedByClearsAndByTitles) {
    for (const char* key : {"whatcat3", "conflict3", "sulyvahn3", "gxx2"})
        SaveManager::save.songRecords[key].StoryClear = true;
    Wardrobe::checkBadges();
    EXPECT_TRUE(Wardrobe::hasTitle("Ch1 Expert") && !Wardrobe::hasTitle("Ch1 Master"));

    // The reference sees the list grow. Naming each title after the current size keeps the names
    // distinct, and reaching 25 entries adds "Title" as the 26th, at index 25.
    const auto& titles = Wardrobe::wardrobeRecords->unlockedTitles;
    while (titles.size() < 25) Wardrobe::unlockTitle(std::to_string(titles.size()));
    EXPECT_EQ(titles.at(25), "Title");

    for (int i = 0; i < 10; ++i) Wardrobe::incrementConqueror();
    EXPECT_EQ(Wardrobe::ConquerorTitle(), "Conqueror Lv.10");
    Wardrobe::incrementConqueror();
    EXPECT_EQ(Wardrobe::ConquerorTitle(), "Conqueror Lv.10.5");
}

TEST_F(SmallWardrobe, BestGradesOnlyRise) {
    Wardrobe::flagBestGrade("a", Difficulty::HARD, Grade::S);
    Wardrobe::flagBestGrade("a", Difficulty::HARD, Grade::F);
    Wardrobe::flagBestGrade("a", Difficulty::EASY, Grade::S);
    Wardrobe::flagBestGrade("b", Difficulty::OVERLOAD, Grade::A);
    // A count includes harder difficulties: S on EASY finds song "a" twice, on EASY and on HARD,
    // where the later F did not lower it.
    EXPECT_EQ(Wardrobe::checkTotalClearsAboveGradeOnDiff(Grade::S, Difficulty::EASY), 2);
    EXPECT_EQ(Wardrobe::checkTotalClearsAboveGradeOnDiff(Grade::A, Difficulty::HARD), 2);
    EXPECT_TRUE(Wardrobe::checkAllClearedOnGradeFromList(Grade::A, {"a", "b"}));
    EXPECT_FALSE(Wardrobe::checkAllClearedOnGradeFromList(Grade::S, {"a", "b"}));
}

TEST_F(FreshGame, ThePackagedOutfitTableHasEveryEventsOutfit) {
    ASSERT_TRUE(Wardrobe::loadOutfitData());
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("malformed"))));
    EXPECT_GE(Wardrobe::Size(), 20);
    for (const auto& [key, event] : Wardrobe::wardrobeRecords->crownEvents)
        EXPECT_NE(Wardrobe::getOutfitByName(event->character, event->outfit), nullptr) << key;
}

}  // namespace
}  // namespace vf
