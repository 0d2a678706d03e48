/*
 * Checks how outfits gain levels, ignite, spend and recover points, and how a song changes their
 * values. SmallWardrobe supplies the outfits, and Stats condenses one into a short string such as
 * "529 6333". StatsFor recalculates the modifiers for a song first, while Stats alone reads what
 * the last calculation left. Game state set by one step stays for the later steps of the same
 * test.
 */
#include <string>

#include <gmock/gmock.h>

#include "core/chart/chart.h"
#include "core/chart/song_data.h"
#include "progress/wardrobe/small_wardrobe.h"

namespace vf {
namespace {

using Outfits = SmallWardrobe;

/// PW, then the ranks HP, ATK, SPC and TEC as digits.
std::string Stats(const Outfit& outfit) {
    std::string text = std::to_string(outfit.PW()) + " ";
    for (const std::string_view stat : kRankStats) text += std::to_string(outfit.getStat(stat));
    return text;
}

std::string StatsFor(Outfit& outfit, const Chart& chart = {}, const std::string& song = "song") {
    outfit.calculateSongMods({.SongCode = song}, chart);
    return Stats(outfit);
}

TEST_F(Outfits, LevelsRiseToACapThatIgnitionsLift) {
    Outfit& outfit = Get("Plain");
    outfit.gainEXP(50);
    // A hundred EXP make the first level, so 50 are half of it. The next 50 raise PW from 100 to
    // 109.
    EXPECT_EQ(outfit.toNextLevel(), 0.5f);
    outfit.gainEXP(50);
    EXPECT_EQ(outfit.PW(), 109);

    // Each of the four ignitions costs 44 of its own material: 43 are refused, and one more is
    // enough and leaves none. The EXP returned by gainEXP is what did not fit under the cap.
    for (const char* material : {"GraceDust", "GraceBit", "GraceChip", "GraceGem"}) {
        Wardrobe::addDrops({{material, 43}});
        EXPECT_GT(outfit.gainEXP(5000), 0);
        EXPECT_FALSE(outfit.ignite());
        Wardrobe::addDrops({{material, 1}});
        EXPECT_TRUE(outfit.ignite());
        EXPECT_EQ(Wardrobe::getItems(material), 0);
    }
    // The last stage takes exactly 3,000 EXP and hands back the rest. After that all of it comes
    // back.
    EXPECT_EQ(outfit.gainEXP(3001), 1);
    EXPECT_EQ(outfit.gainEXP(7), 7);
    EXPECT_EQ(outfit.PW(), 529);
    EXPECT_EQ(outfit.StatPoints(), 5);
    // At the final level an outfit no longer counts as capped, since no ignition is left to lift
    // it.
    EXPECT_FALSE(outfit.capped() || outfit.canIgnite());
}

TEST_F(Outfits, OnlyACharactersTalentReachesSS) {
    const auto spendAll = [](Outfit& outfit, const char* stat) {
        // Also takes back the ranks bought before. The second call on the same outfit shows HP at
        // 3 again, not at 6.
        outfit.setToIgnition(4);
        outfit.gainEXP(10000);
        while (outfit.spendPoint(stat)) continue;
        return Stats(outfit);
    };
    EXPECT_EQ(spendAll(Get("RTORVE Stage Z"), "HP"), "529 6333");
    EXPECT_EQ(spendAll(Get("RTORVE Stage Z"), "ATK"), "529 3733");
    EXPECT_TRUE(Wardrobe::hasTitle("Best Defense"));
    // Without the talent no point can go into a rank that stands at 3, but PW still accepts them.
    EXPECT_EQ(spendAll(Get("Mask"), "HP"), "529 3333");
    EXPECT_EQ(spendAll(Get("Mask"), "PW"), "904 3333");
    EXPECT_EQ(spendAll(Get("RTORVE Stage G"), "TEC"), "529 3336");
    // The same outfit stops at 6 in TEC until the story has come this far, and then reaches 7.
    SaveManager::save.Chapter5Progress = 4;
    EXPECT_EQ(spendAll(Get("RTORVE Stage G"), "TEC"), "529 3337");
}

TEST_F(Outfits, ARespecCostsMaterialsByThePointsSpent) {
    Outfit& outfit = Get("Black Heart");
    EXPECT_FALSE(outfit.respec());
    Wardrobe::addDrops({{"ZadaduChip", 22}});
    EXPECT_TRUE(outfit.respec());
    // The 11 left would pay the same price again, so it is not the stock that refuses. The points
    // are simply all back.
    EXPECT_FALSE(outfit.canRespec());
    EXPECT_EQ(outfit.StatPoints(), 3);
    EXPECT_EQ(Wardrobe::getItems("ZadaduChip"), 11);
    EXPECT_EQ(Get("Nuclear Drip").getRespecCost(), 2);
    EXPECT_EQ(Get("Mask").getRespecCost(), 22);
}

TEST_F(Outfits, AnEventOutfitIgnitesOnCrownsAndSpareOnesPay) {
    Outfit& outfit = Get("Nuclear Drip");
    CrownEvent& event = *Wardrobe::getCrownEventByOutfit("Zadadu", "Nuclear Drip");
    // Three crowns are too few and five are enough. "a" counts only once within a round, but again
    // in the next, so an ignition uses the crowns up. Each one also pays 4 of the round's
    // material.
    for (const char* material : {"ZadaduDust", "ZadaduBit", "ZadaduChip", "ZadaduGem"}) {
        outfit.gainEXP(5000);
        EXPECT_EQ(outfit.unlocked, outfit.level >= 30);
        for (const char* song : {"a", "b", "c"}) EXPECT_TRUE(event.flagCrown(song));
        EXPECT_FALSE(event.flagCrown("a") || outfit.ignite());
        for (const char* song : {"d", "e"}) event.flagCrown(song);
        EXPECT_TRUE(outfit.ignite());
        EXPECT_EQ(Wardrobe::getItems(material), 4);
    }
    // After the last ignition the crowns stay flagged, so "a" is still taken. A new song pays 4
    // more gems, from 4 to 8.
    EXPECT_FALSE(event.flagCrown("a"));
    EXPECT_TRUE(event.flagCrown("f"));
    EXPECT_EQ(Wardrobe::getItems("ZadaduGem"), 8);

    event.stage = 1;
    Wardrobe::initEvent("recursive", 3, "Zadadu", "Nuclear Drip");
    EXPECT_EQ(outfit.level, 20);
}

// Each 25 PW that the chart is ahead, or part of them, takes one rank. A lead of 25 takes one from
// ATK, 26 also one from TEC, and 75 a second one from ATK. Ranks at 0 are passed over and none
// falls below it.
TEST_F(Outfits, AStrongerChartTakesRanksInRotation) {
    Outfit& outfit = Wear("Plain");
    EXPECT_EQ(StatsFor(outfit, {.chartPW = 100}), "100 0302");
    EXPECT_EQ(StatsFor(outfit, {.chartPW = 125}), "100 0202");
    EXPECT_EQ(StatsFor(outfit, {.chartPW = 126}), "100 0201");
    EXPECT_EQ(StatsFor(outfit, {.chartPW = 175}), "100 0101");
    EXPECT_EQ(StatsFor(outfit, {.chartPW = 999}), "100 0000");
    EXPECT_EQ(StatsFor(Wear("RTORVE Stage Z"), {.chartPW = 150}), "100 3232");
    // Read with Stats, because StatsFor would recalculate and hide a modifier left behind.
    EXPECT_EQ(Stats(outfit), "100 0302") << "an outfit that is taken off loses its modifiers";
}

TEST_F(Outfits, FolderStoryAndAbilitiesModifyASong) {
    // Belongs to the song "song", whose A adds 250 PW. "cot" has no such record, but raises TEC by
    // one instead.
    SaveManager::save.songRecords["song0"].Grade = Grade::A;
    EXPECT_EQ(StatsFor(Wear("Plain")), "350 0302");
    EXPECT_EQ(StatsFor(Wear("Plain"), {}, "cot"), "100 0303");

    GameState::Folder = "Zadadu";
    EXPECT_EQ(StatsFor(Wear("RTORVE Stage S")), "100 3433");
    EXPECT_EQ(StatsFor(Wear("Black Heart")), "589 5343");
    Wardrobe::setTempOutfit("Zadadu", "Black Heart");
    SaveManager::save.metaStatus = MetaStatus::BOTH;
    EXPECT_EQ(StatsFor(Wardrobe::Outfit()), "489 5343");

    SaveManager::save.Chapter4Progress = SaveManager::save.Chapter5Progress = 4;
    EXPECT_EQ(StatsFor(Wear("RTORVE Stage G"), {}, "insomnia"), "200 3334");
    GameState::StoryBattle = true;
    // A story battle lifts PW to 999 and leaves the ranks alone.
    EXPECT_EQ(StatsFor(Wardrobe::Outfit(), {}, "insomnia"), "999 3334");
}

TEST_F(Outfits, TrialsAndChallengesHandicap) {
    Wardrobe::SetTitle("Conqueror");
    // The title takes two ranks from ATK and one from TEC, while HP and SPC are already at 0.
    EXPECT_EQ(StatsFor(Wear("Plain"), {.chartrating = 1}), "100 0101");
    EXPECT_TRUE(GameState::conquering);

    using Case = std::pair<const char*, const char*>;
    for (const auto& [id, stats] : {Case{"Weakness", "100 3333"},
                                    {"Malady", "100 2222"},
                                    {"Disaster", "100 2222"},
                                    {"Break", "100 0444"},
                                    {"Requiem", "100 0000"},
                                    {"Other", "100 4444"}}) {
        GameState::CurrentChallenge = Challenge{id};
        EXPECT_EQ(StatsFor(Wear("Divine Judgment")), stats) << id;
    }
    // The title is still set, but the calculations for the challenges have cleared the flag.
    EXPECT_FALSE(GameState::conquering);
    // Works on the values of the last case, "100 4444", without a new calculation. The two calls
    // take one rank from HP and one from SPC, so the order of the cases matters.
    Wardrobe::Outfit().DivinityBreak(1);
    Wardrobe::Outfit().DivinityBreak(1);
    EXPECT_EQ(Stats(Wardrobe::Outfit()), "100 3434");
}

}  // namespace
}  // namespace vf
