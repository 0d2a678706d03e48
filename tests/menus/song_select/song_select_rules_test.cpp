/*
 * Checks the rules behind the song selection without building a scene: which songs are locked or
 * on offer, how ratings and records are written, how many stars show and what a play costs. The
 * tests write to the shared save, wardrobe and game state and call the rule directly. BuyPlay also
 * leaves its results in GameState, where the last test reads them after each purchase.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/song_select/panes/record_pane.h"
#include "menus/song_select/play/boost_rules.h"
#include "menus/song_select/song_offer.h"
#include "menus/song_select/wheel/wheel_entry.h"
#include "patterns/boss.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using SongSelectRules = FreshGame;

TEST_F(SongSelectRules, EachChapterOpensItsSongsInTurn) {
    SaveManager::save.Chapter1Progress = 4;
    SaveManager::save.Chapter3Progress = 2;
    // A code that belongs to no chapter, like the empty one, counts as open.
    for (const char* code : {"gxx", "recrudescence", "unknown", "poler", ""})
        EXPECT_FALSE(IsLockedByStory(code)) << code;
    for (const char* code : {"ikasu", "parhelion", "cot"}) EXPECT_TRUE(IsLockedByStory(code)) << code;
}

TEST_F(SongSelectRules, AnEventOutranksTheFolderAndOnlyTheJokerOffersHisSongs) {
    const SongList& list = SongList::Catalogue();
    EXPECT_EQ(SongsOnOffer(list, nullptr, "Sera"), list.seraSongData);
    EXPECT_EQ(SongsOnOffer(list, nullptr, "Joker"), list.jokerSongData);
    // No folder still means no Joker songs: the list is the whole catalogue less his.
    EXPECT_EQ(SongsOnOffer(list, nullptr, "None").size(), list.All().size() - list.jokerSongData.size());
    const CrownEvent recursive{.mode = "recursive", .id = 1}, ephemeral{.mode = "ephemeral", .id = 1};
    EXPECT_EQ(SongsOnOffer(list, &recursive, "Sera"), list.recursiveSongData[1].rowdata);
    // The event's id picks the entry of the event's own list, and the folder no longer matters.
    EXPECT_EQ(SongsOnOffer(list, &ephemeral, "Sera"), list.etherealSongData[1].rowdata);
}

TEST_F(SongSelectRules, EventHeadersFollowTheStage) {
    // Id 2 at stage 1 gives 13 in one mode and 4 in the other, so all three fields take part.
    for (const auto& [mode, id, stage, header] : {std::tuple{"recursive", 3, 0, 0},
                                                  {"recursive", 0, 2, 2},
                                                  {"recursive", 2, 1, 13},
                                                  {"ephemeral", 2, 1, 4},
                                                  {"ephemeral", 3, 4, 21},
                                                  {"ephemeral", 8, 3, 3}})
        EXPECT_EQ(EventHeaderIndex({.mode = mode, .id = id, .stage = stage}), header) << mode << id << " at " << stage;
}

TEST_F(SongSelectRules, RatingsShowADecimalOnlyWhereItTells) {
    EXPECT_EQ(GetDifficultyRatingText(8.4f), "8");
    EXPECT_EQ(GetDifficultyRatingText(12.05f), "12");
    // The markup is compared whole, so the spaces and sizes that set the spacing are part of the
    // result.
    EXPECT_EQ(GetDifficultyRatingText(12.5f),
              R"(1<cspace="-8">2<size="26">.</size><cspace="-2"><size="6">    </size><size="19">5</size>)");
    // After a 1 the point gets two leading spaces, which the 2 above does not need.
    EXPECT_NE(GetDifficultyRatingText(11.5f).find(R"(<size="26">  .)"), std::string::npos);
    EXPECT_EQ(WheelRatingText(9.5f), R"(09<size="8">.5</size>)");
    EXPECT_EQ(WheelRatingText(12.05f), "12");
}

TEST_F(SongSelectRules, ARecordWithoutATotalIsRebuiltFromItsVerses) {
    const RecordTexts none{SongRecord()};
    // Three texts in a row: 000%, nine zeros of score, and 000%.
    EXPECT_EQ(none.tp + none.score + none.overflow, "000%000000000000%");

    SongRecord record{.BestVerseScore = {100, 201}, .BestOverflow = {1, 0.5f}};
    // The verses add up to 301 and the overflows to 1.5; 301 * 1.5 = 451.5, cut to 451.
    EXPECT_EQ(RecordTexts(record).score, "000000451");
    EXPECT_EQ(RecordTexts(record).overflow, "+150%");
    record.BestOverflow = {-1, 0.5f};
    // The overflows now add up to -0.5, which neither lowers the score below the plain 301 nor
    // shows as a negative percentage.
    EXPECT_EQ(RecordTexts(record).score, "000000301");
    EXPECT_EQ(RecordTexts(record).overflow, "000%");
}

TEST_F(SongSelectRules, StarsDoNotGiveHiddenVersesAway) {
    SongRecord record{.BestVerseScore = {9, 9, 0, 0, 0}, .Grade = Grade::B};
    record.BestVerseStar.resize(5);
    const BossVerses falseEnding{.FakeVerseCount = 3};
    // With grade B and no score past the second verse, just the three verses of the false ending
    // show.
    EXPECT_EQ(ShownStarCount(record, falseEnding, Difficulty::EASY), 3);
    // A score in the fourth verse proves that the player got there, so its star may show.
    record.BestVerseScore[3] = 1;
    EXPECT_EQ(ShownStarCount(record, falseEnding, Difficulty::EASY), 4);
    // Grade A reveals all five, whatever the scores say.
    record.Grade = Grade::A;
    EXPECT_EQ(ShownStarCount(record, falseEnding, Difficulty::EASY), 5);
    // A verse count set for the difficulty caps the stars even at grade A.
    EXPECT_EQ(ShownStarCount(record, {.VerseCountOverrides = {3, 3, 4, 4}}, Difficulty::HARD), 4);
}

TEST_F(SongSelectRules, OfflineOnlyWhatCostsNothingCanBeBought) {
    Wardrobe::EnsureLoaded();
    // With a gold coin in hand, the refusal of Gold below cannot come from an empty purse.
    Wardrobe::addGoldCoinz(1);
    for (const Payment payment : {Payment::None, Payment::Coinz, Payment::Gold}) EXPECT_FALSE(BuyPlay(payment, 1));

    // A price of 0 passes even offline, but counts as no coin spent and gives the reduced 0.75 for
    // both modifiers.
    ASSERT_TRUE(BuyPlay(Payment::Coinz, 0));
    EXPECT_FALSE(GameState::SpentCoinz);
    EXPECT_EQ(GameState::CoinzEXPMod, 0.75f);
    EXPECT_EQ(GameState::CoinzDropMod, 0.75f);

    GameState::SelectedEvent = Wardrobe::getCrownEvent("ephemeral", 0);
    // For a free play the number is no price: nothing is spent, but 1 gives an EXP modifier of
    // 1.75 and 2 just a sixth.
    ASSERT_TRUE(BuyPlay(Payment::Free, 1));
    EXPECT_EQ(GameState::NumCoinzSpent, 0);
    EXPECT_EQ(GameState::CoinzEXPMod, 1.75f);
    EXPECT_EQ(GameState::CoinzDropMod, 0);
    ASSERT_TRUE(BuyPlay(Payment::Free, 2));
    EXPECT_EQ(GameState::CoinzEXPMod, 1.f / 6);
}

}  // namespace
}  // namespace vf
