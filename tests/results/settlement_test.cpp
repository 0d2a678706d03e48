/*
 * Runs invented finished plays through SettlePlay and checks what they leave behind: the returned
 * rewards, the wardrobe's experience, items and titles, the song records and the counters in
 * GameState. Pass and Failure supply a play, which a test then alters in the respect it is about.
 * The state is static and shared, so earlier plays within a test influence later ones, and several
 * tests depend on that. Where saving matters, the game is relaunched before the values are read.
 */
#include "results/settlement.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/chart/song_list.h"
#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"
#include "support/network_clock.h"

namespace vf {
namespace {

/// A flawless pass on NORMAL of a song whose length makes no difference.
FinishedPlay Pass(std::string songCode = "poler") {
    return {.songCode = std::move(songCode),
            .difficulty = Difficulty::NORMAL,
            .chartRating = 4,
            .chartPW = 100,
            .songSeconds = 210,
            .verses = std::vector<VersePlay>(2, {1000, 10, 10, Star::GOLD, -25, 100}),
            .shownVerses = 2,
            .judgments = {.sRadiant = 20}};
}

FinishedPlay Failure() {
    FinishedPlay play = Pass();
    play.difficulty = Difficulty::EASY;
    play.verses[1].died = true;
    return play;
}

class Settlement : public FreshGame {
protected:
    Settlement() { Launch(); }

    // Also called after Relaunch, since the wardrobe has to be loaded again before a test reads
    // it. At 1, the modifiers leave the rewards unscaled.
    void Launch() {
        Wardrobe::EnsureLoaded();
        GameState::CoinzEXPMod = GameState::CoinzDropMod = 1;
    }
};

TEST_F(Settlement, PaysBothBondsAndSavesItAll) {
    GameState::Folder = "Sera";
    GameState::NumCoinzSpent = 2;
    const Rewards rewards = SettlePlay(Pass()).rewards;
    EXPECT_EQ(rewards.exp, (EXPAmounts{240, 75, 50}));  // A young bond gives half as much again.
    EXPECT_TRUE(rewards.outfitLevel.IsLevelUp());
    EXPECT_EQ(GameState::NumCoinzSpent, 0);

    // From here on the values come from the save and not from the memory that SettlePlay changed.
    // The outfit's 125 is the 75 and the 50 of the rewards together.
    Relaunch();
    Launch();
    EXPECT_EQ(Wardrobe::Outfit().totalEXP, 125);
    EXPECT_EQ(Wardrobe::getFolder("Sera")->totalEXP, 145);
    EXPECT_EQ(Wardrobe::getFolder("Grace")->totalEXP, 145);
    EXPECT_FALSE(rewards.drops.empty());
    for (const auto& [material, count] : rewards.drops) EXPECT_EQ(Wardrobe::getItems(material), count);
    EXPECT_EQ(SaveManager::save.FindRecord("poler", Difficulty::NORMAL)->Grade, Grade::SS_PLUS);
    EXPECT_TRUE(Wardrobe::checkStat("Total Gold Verse Stars", 2));
    EXPECT_EQ(SaveManager::save.Railroad, 1);
}

TEST_F(Settlement, AngelModePaysOnlyTheBond) {
    GameState::GameMode = "angel";
    const Rewards rewards = SettlePlay(Pass()).rewards;
    EXPECT_EQ(Wardrobe::getFolder("Grace")->totalEXP, 240);
    EXPECT_EQ(Wardrobe::Outfit().totalEXP, 0);
    EXPECT_TRUE(rewards.drops.empty());
    EXPECT_TRUE(SaveManager::save.songRecords.empty());
}

TEST_F(Settlement, APlayWithoutVersesFailsWithAnFAndIsStillSaved) {
    // Without the old save file, whatever the relaunched game reads must have been written by
    // settling this play.
    std::filesystem::remove(SaveManager::path());
    const PlayResult result = SettlePlay({.songCode = "poler"});
    EXPECT_EQ(result.grade, Grade::F);
    EXPECT_FALSE(result.tally.Passed()) << "no verse was cleared";
    EXPECT_EQ(result.rewards.exp, (EXPAmounts{0, 0, 0}));

    Relaunch();
    Launch();
    const SongRecord* record = SaveManager::save.FindRecord("poler", Difficulty::EASY);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Grade, Grade::F);
    EXPECT_EQ(SaveManager::save.Railroad, 1);
}

TEST_F(Settlement, AnEventPaysOneCrownASongButNotInTheStory) {
    // A crown needs a pass, comes in place of the drops and is paid once for a song: the failure
    // gets none, the first pass does, the second does not.
    GameState::SelectedEvent = Wardrobe::getCrownEvent("recursive", 0);
    EXPECT_FALSE(SettlePlay(Failure()).rewards.crown);
    const Rewards first = SettlePlay(Pass()).rewards;
    EXPECT_TRUE(first.crown && first.drops.empty());
    EXPECT_FALSE(SettlePlay(Pass()).rewards.crown);

    GameState::StoryBattle = true;
    // A song that has paid no crown so far, so that StoryBattle alone can be what withholds it.
    const Rewards story = SettlePlay(Pass("wolf")).rewards;
    EXPECT_TRUE(!story.crown && !story.drops.empty());
    EXPECT_TRUE(SaveManager::save.ContinuePost);
}

// Each case is settled twice in the same game, first as a near miss and then as the feat. Titles
// stay earned, so a title must not come from an earlier case either: the HARD play of gxx must not
// bring the one for OVERLOAD.
TEST_F(Settlement, FeatsEarnTheirTitlesAndNearMissesDoNot) {
    struct Case {
        const char* title;
        float rating;  ///< The least that earns it; 0 for any.
        std::function<void(FinishedPlay&)> feat;
    };
    const auto under = [](const char* id) { return [id](FinishedPlay& p) { p.challenge = Challenge{.ID = id}; }; };
    for (const Case& c : {
             Case{"Bad Player", 0, [](FinishedPlay& p) { p.verses[0].tp = -10; }},
             Case{"Badder Player", 5, [](FinishedPlay& p) { p.verses[0].tp = -10; }},
             Case{"OK Player", 5, [](FinishedPlay& p) { p.judgments = {.ok = 3, .spark = 9}; }},
             Case{"GalaXXy Brain", 0, [](FinishedPlay& p) { p.songCode = "gxx", p.difficulty = Difficulty::HARD; }},
             Case{"Brain Genius", 0, [](FinishedPlay& p) { p.songCode = "gxx", p.difficulty = Difficulty::OVERLOAD; }},
             Case{"Mirror Force", 0,
                  [](FinishedPlay& p) { p.songCode = "true", p.challenge = Challenge{.ID = "Mirror"}; }},
             Case{"Life Support", 0, [](FinishedPlay& p) { p.lifeSupport = true; }},
             Case{"  ", 11, under("Memory")},
             Case{"Speedrunner", 7, under("PentaAccel")},
             Case{"Fatalist", 0, [](FinishedPlay& p) { p.fatalist = true; }},
             Case{"Choke Artist", 0, [](FinishedPlay& p) { p.judgments = {.radiant = 1, .last = Judgment::RADIANT}; }},
         }) {
        FinishedPlay play = Pass();
        // With a least rating, the near miss does the feat half a point too low, such as at 4.5
        // for 5. Without one, it is a plain pass that omits the feat. The feats set values instead
        // of adding to them, so applying one twice changes nothing.
        if (c.rating > 0) c.feat(play);
        play.chartRating = c.rating - 0.5f;
        SettlePlay(play);
        EXPECT_FALSE(Wardrobe::hasTitle(c.title)) << c.title;

        c.feat(play);
        play.chartRating = c.rating;
        SettlePlay(play);
        EXPECT_TRUE(Wardrobe::hasTitle(c.title)) << c.title;
    }
}

TEST_F(Settlement, CountedFeatsNeedTheirNumber) {
    FinishedPlay gamble = Pass();
    gamble.challenge = Challenge{.ID = "Requiem", .multiplier = 4};
    for (int plays = 0; plays < 4; ++plays) {
        EXPECT_FALSE(Wardrobe::hasTitle("Demonic Gambler"));
        // Set again for every play, because settling puts the count back to 0.
        GameState::NumCoinzSpent = 4;
        SettlePlay(gamble);
    }
    EXPECT_TRUE(Wardrobe::hasTitle("Demonic Gambler"));
}

TEST_F(Settlement, TheHalloweenSongEarnsItsTitleOnTheDayInAnyTimeZone) {
    using namespace std::chrono;
    // Noon UTC on 30 October is when the 31st begins at UTC+12, and 48 hours later, at noon on 1
    // November, it ends at UTC-12. The four times lie a minute to either side of these limits.
    const Date noonBefore = sys_days(2031y / October / 30) + 12h;
    NetworkClock clock;
    for (const auto& [time, earned] : {std::pair(noonBefore - 1min, false),
                                       {noonBefore + 48h + 1min, false},
                                       {noonBefore + 1min, true},
                                       {noonBefore + 48h - 1min, true}}) {
        clock.Set(time);
        // A title once earned would stay, and the last case would pass without earning it.
        std::erase(Wardrobe::wardrobeRecords->unlockedTitles, "Trick or Treat");
        SettlePlay(Pass("halloween"));
        EXPECT_EQ(Wardrobe::hasTitle("Trick or Treat"), earned);
    }
}

TEST_F(Settlement, ALevelReachedInThePlayCountsForItsTitle) {
    // The title comes with a level sum of 100. The two outfits at 44 give 88, and the locked one
    // would bring that to 132 at once if it counted. The failed play leaves the sum short and the
    // pass completes it, so levels must be added up after the play's experience is paid.
    for (const char* name : {"Summer Breeze", "Divine Judgment"})
        Wardrobe::getOutfitByName("Grace", name)->SetLevel(44);
    Wardrobe::getOutfitByName("Grace", "Attitude Mint")->SetLevel(44);  // It is still locked.
    Wardrobe::Outfit().ignitions = 1;
    Wardrobe::Outfit().gainEXP(1127);
    SettlePlay(Failure());
    EXPECT_FALSE(Wardrobe::hasTitle("Grace Fan"));
    SettlePlay(Pass());
    EXPECT_EQ(Wardrobe::OutfitLevelSum("Grace"), 100);
    EXPECT_TRUE(Wardrobe::hasTitle("Grace Fan"));
}

TEST_F(Settlement, ThePackagedOutfitsAndSongsAreEnoughForTheTitlesThatCountThem) {
    for (const auto& outfit : Wardrobe::Collection()) {
        if (outfit->name == "Reminiscence") continue;  // Only a link brings these.
        outfit->unlock();
        outfit->SetLevel(Outfit::kMaxLevel);
    }
    GameState::initHerzSettings(SongList::Catalogue());
    for (const auto& song : SongList::Catalogue().All()) {
        for (const Difficulty difficulty : {Difficulty::HARD, Difficulty::OVERLOAD}) {
            FinishedPlay play = Pass(song->SongCode);
            play.difficulty = difficulty;
            GameState::StoryBattle = true;
            SettlePlay(play);
        }
    }
    GameState::resetHerzSettings();
    EXPECT_THAT(
        Wardrobe::wardrobeRecords->unlockedTitles,
        testing::IsSupersetOf({"Grace is #1", "Sera is #1", "Zadadu is #1", "Hakuno is #1", "Hitori is #1",
                               "Hitori Fan", "Style Seeker", "First Step", "Hardcore", "Perfectionist", "Lv. Black",
                               "Ch1 Master", "Ch2 Master", "Ch3 Master", "Ch4 Master", "Ch5 Master"}));
}

TEST_F(Settlement, APassBreaksAChainOfFailures) {
    for (int plays = 0; plays < 9; ++plays) SettlePlay(Failure());
    EXPECT_EQ(GameState::AngelChain, 9);
    SettlePlay(Pass());
    EXPECT_EQ(GameState::AngelChain, 0);
    // The nine failures before the pass must not count here, or the title would come with the
    // first of these instead of the tenth.
    for (int plays = 0; plays < 10; ++plays) {
        EXPECT_FALSE(Wardrobe::hasTitle("Determination"));
        SettlePlay(Failure());
    }
    EXPECT_TRUE(Wardrobe::hasTitle("Determination"));
}

TEST_F(Settlement, ThreeDifferentTrialsInARowRaiseTheConqueror) {
    const float level = Wardrobe::ConquerorLevel();
    GameState::conquering = true;
    // These six raise nothing: the failure ends the run of a and b, and two of the three passes
    // after it are of the same song. The pass of b that follows makes c, a and b the last three,
    // all different.
    for (const FinishedPlay& play : {Pass("a"), Pass("b"), Failure(), Pass("c"), Pass("c"), Pass("a")})
        SettlePlay(play);
    EXPECT_EQ(Wardrobe::ConquerorLevel(), level);
    SettlePlay(Pass("b"));
    EXPECT_EQ(Wardrobe::ConquerorLevel(), level + 1);
}

TEST_F(Settlement, PairsOfPassesEarnTitles) {
    // Two passes with the same title and outfit do not earn Transrights, while a pass after both
    // have changed does, even with a failure in between. SpookyHalloween holds the name of the
    // outfit that passed the song, so the next pass comes with another name.
    Wardrobe::SetTitle("Hakuno Fan");
    Wardrobe::Outfit().ephemeral = true;
    SettlePlay(Pass("halloween"));
    SettlePlay(Pass("halloween"));
    EXPECT_FALSE(Wardrobe::hasTitle("Transrights"));
    EXPECT_EQ(GameState::SpookyHalloween, Wardrobe::Outfit().name);

    Wardrobe::SetTitle("Hitori is #1");
    Wardrobe::Outfit().name = "Another Costume";
    SettlePlay(Failure());
    SettlePlay(Pass("halloween"));
    EXPECT_TRUE(Wardrobe::hasTitle("Transrights"));
    EXPECT_TRUE(Wardrobe::hasTitle("Trick or Treat"));
}

}  // namespace
}  // namespace vf
