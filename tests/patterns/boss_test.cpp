/*
 * Plays bosses in a running fight and reads the results from the state the game shares: GameState,
 * Player, the outfit's stats and the pattern events. Play starts a fight with a script given as
 * text, while Enter starts one from song data. Mode, practice verse and story flag are set before
 * either call, because the fight takes them up as it starts. Ranks may change in mid-fight, since
 * they are read at each hit and each verse start.
 */
#include <gmock/gmock.h>

#include "avatar/player.h"
#include "core/chart/song_list.h"
#include "patterns/lua/pattern_script.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/battle.h"

namespace vf {
namespace {

class Bosses : public Battle {
protected:
    static void SetRank(const char* stat, OutfitRank rank) {
        Wardrobe::Outfit().totalStats[stat] = static_cast<int>(rank);
    }
};

TEST_F(Bosses, DamageEmptiesAVerseAndThenOverflows) {
    Play("");
    Boss& boss = *GameState::Boss;
    boss.initializeHealth({1000, 0, 0, 0});
    boss.Damage(300);
    // A new maximum keeps the damage already dealt: 1200 - 300 leaves 900.
    boss.updateHealth({1200, 0, 0, 0});
    EXPECT_EQ(boss.Health(), 900);
    boss.Damage(900);
    EXPECT_EQ(boss.Health(), 0);
    EXPECT_EQ(GameState::CurrentStar(), Star::GOLD);

    for (const auto& [rank, dealt] : {std::pair{OutfitRank::C, 125}, {OutfitRank::A, 135}, {OutfitRank::AA, 160}}) {
        SetRank("ATK", rank);
        // From an empty verse the hit shows up whole as negative health, so the same 100 points
        // read as 125, 135 or 160 by rank.
        boss.SetHealth(0);
        boss.Damage(100);
        EXPECT_FLOAT_EQ(boss.Health(), -dealt);
    }
    Scenes::Unload();
    // The last boss's figures can still be read after the scene is gone; -160 is what the AA round
    // left.
    EXPECT_FLOAT_EQ(Boss::Latest().VerseHealth[0], -160);
}

TEST_F(Bosses, AVerseRestoresLifeAndBurstsByRank) {
    Play("");
    for (const auto& [rank, life, bursts] :
         {std::tuple{OutfitRank::F, 500, 0}, {OutfitRank::C, 833, 0}, {OutfitRank::B, 1000, 1}}) {
        SetRank("HP", rank);
        SetRank("SPC", rank);
        // Life and bursts are put back each round, or one rank's gain would carry over into the
        // next.
        Player::setLife(500);
        Player::forceBurstCount(0);
        GameState::Boss->StartVerse();
        EXPECT_EQ(Player::life, life);
        EXPECT_EQ(Player::heldBursts, bursts);
    }
}

TEST_F(Bosses, ADuetChangesSingerForItsSecondVerse) {
    SongData song = *SongData::Find("poler");
    song.SongCode = "insomnia";
    GameState::StoryBattle = true;
    Enter(song);
    for (const char* singer : {"Sera", "Grace"}) {
        // StartVerse does not count the verse on by itself, so the test does it first; the singer
        // follows from the number.
        ++GameState::CurrentVerse;
        GameState::Boss->StartVerse();
        EXPECT_EQ(Wardrobe::Character(), singer);
    }
}

TEST_F(Bosses, ATemplateChoosesItsBulletsPoolsAndPracticeLook) {
    GameState::GameMode = "practice";
    GameState::PracticeVerse = 1;
    Play("");
    scene.Add(R"(
        use: bosses/syntax
        DefaultBoss:
          verseSpriteIndex: [0, 1]
          ownBullets: {red_bullet_bullet: {}}
          bulletDictOverrideIndices: [6, 16]
          bulletDictOverrideSize: 3
    )");
    const auto stock = [](const char* type) { return Patterns().ObjectsOf(Patterns().TypeNamed(type)).size(); };
    // This type keeps the usual 16 objects, while the two below hold the 3 that the template's
    // override asks for.
    EXPECT_EQ(stock("obj_red_bullet"), 16u);
    EXPECT_EQ(stock("obj_red_bullet2"), 3u);
    EXPECT_EQ(stock("obj_red_semihuge_bullet"), 3u);
    EXPECT_FALSE(Patterns().TypeNamed("obj_red_bullet_bullet2"));
    // Practice verse 1 takes the second entry of verseSpriteIndex, and that shows the crashed look
    // in place of the ordinary one.
    EXPECT_TRUE(GameState::Boss->Owner().Child("Looks/Crashed").IsActive());
    EXPECT_FALSE(GameState::Boss->Owner().Child("Looks/Look").IsActive());
}

TEST_F(Bosses, TheBuiltInOnesBuildTheirPatterns) {
    Enter(*SongData::Find("tutorial"));
    EXPECT_EQ(EventsOf(EventType::Shot).size(), 2 * 50 + 15 * 55 + 120u);
    EXPECT_EQ(EventsOf(EventType::LaserMod).size(), 2 * 401u);

    Enter(*SongData::Find("wolf"), Difficulty::NORMAL);
    EXPECT_TRUE(Patterns().danmakuEvents.empty());
    Enter(*SongData::Find("wolf"), Difficulty::HARD);
    EXPECT_EQ(EventsOf(EventType::SlashNote).size(), 23u);
    EXPECT_EQ(std::ranges::count_if(EventsOf(EventType::LaserMod), [](auto& event) { return event.fBeat < 60; }), 60);

    Enter(*SongData::Find("prowl"));
    EXPECT_EQ(EventsOf(EventType::Aimed).size(), 62 * 7u);
    EXPECT_GT(BulletsOf("obj_red_big_bullet")[0].position.y, 7.85f) << "the opening shot leaves the boss";
}

TEST_F(Bosses, EverySongsBossFitsItsScoreAndBuildsOnEveryDifficulty) {
    for (const auto& entry : SongList::Catalogue().All()) {
        const SongData& song = *entry;
        const std::string& code = song.SongCode;
        std::string ends;
        for (const float beat : Boss::VersesOf(song.Boss).VerseEnd) ends += fmt::format("{} ", beat);
        PatternLog patternLog;
        PatternScript comparison(PatternScript::Modules::Packaged, patternLog);
        // Both sides must print the beats alike: ends of 64 and 128 make "64 128 " in each, the
        // added ' ' matching the space the loop leaves after the last beat.
        const std::string check =
            fmt::format("assert(table.concat(require('sections.{}').verseEnds, ' ') .. ' ' == '{}')", code, ends);
        // Run returns a failure or nothing, so false means that the assert held.
        EXPECT_FALSE(comparison.Run(check, code, 20)) << "the verse ends of " << code;

        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            Enter(song, Difficulty{difficulty});
            EXPECT_EQ(Patterns().error, "") << code;
            // These two built-in bosses fight on one difficulty only.
            if (code != "wolf" && code != "tutorial")
                EXPECT_FALSE(Patterns().danmakuEvents.empty()) << code << " " << difficulty;
        }
    }
    EXPECT_EQ(TimesLogged("skipped"), 0);
}

}  // namespace
}  // namespace vf
