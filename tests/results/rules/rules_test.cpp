/*
 * Checks the rules that turn a finished play into a grade, a record, EXP, drops and crowns. The
 * functions take their input as arguments, including the random draws, so the expected numbers can
 * be worked out by hand. A play is a list of verses; TallyVerses sums it up for grading and drops,
 * while MergeRecord takes the verses themselves and compares them with the earlier record.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "results/rules/best_record.h"
#include "results/rules/crowns.h"
#include "results/rules/drops.h"
#include "results/rules/experience.h"
#include "results/rules/grading.h"

namespace vf {
namespace {

using testing::ElementsAre;

// Letters without a star, such as "-" and "x", give NONE.
Star StarOf(char letter) {
    return letter == 'G' ? Star::GOLD : letter == 'S' ? Star::SILVER : letter == 'C' ? Star::CLEAR : Star::NONE;
}

/// A letter for each verse: its star, "-" for a boss left standing, or "x" for a death after the boss fell.
std::vector<VersePlay> Verses(std::string_view letters, float tp = 0.95f) {
    // Each verse scores 100 and has 100 health at most. A standing boss keeps 50 of it, which
    // makes an overflow of -0.5.
    std::vector<VersePlay> verses;
    for (const char letter : letters)
        verses.push_back({100, tp * 100, 100, StarOf(letter), letter == '-' ? 50.f : 0.f, 100, letter == 'x'});
    return verses;
}

TEST(Grading, GoesByClearsThenTPThenStars) {
    struct Case {
        std::string_view play, before;
        float tp;
        int shown;
        Grade grade;
    };
    for (const Case& c : {
             Case{"GGGGG", "-----", 0.95f, 5, Grade::SS_PLUS},
             Case{"GGGGG", "GGGGG", 0.85f, 5, Grade::A},
             Case{"GSSSS", "-GGGG", 0.95f, 5, Grade::SS},
             Case{"SSSSS", "GGGGG", 0.95f, 5, Grade::S_PLUS},
             Case{"SCCCC", "-SGSS", 0.95f, 5, Grade::S},
             Case{"CCCCC", "GGGGG", 0.95f, 5, Grade::AA},
             Case{"SCCCC", "-----", 0.95f, 5, Grade::AA},
             Case{"GGGGx", "-----", 1, 5, Grade::B},
             Case{"GGG--", "-----", 1, 5, Grade::C},
             Case{"GG---", "-----", 1, 5, Grade::D},
             Case{"G----", "-----", 1, 5, Grade::F},
             Case{"--", "--", 1, 2, Grade::F},
             Case{"G-G--", "-----", 1, 3, Grade::B},
             Case{"GGG--", "-----", 1, 3, Grade::C},
         }) {
        std::vector<Star> best;
        // Takes the better star of this play and earlier ones, verse by verse. Earlier stars do
        // not lift a play by themselves: CCCCC over GGGGG stays at AA, while SCCCC over -SGSS
        // reaches S.
        for (size_t i = 0; i < c.play.size(); ++i) best.push_back(std::max(StarOf(c.play[i]), StarOf(c.before[i])));
        EXPECT_EQ(GradePlay(TallyVerses(Verses(c.play, c.tp)), best, c.shown), c.grade) << c.play << " " << c.before;
    }
}

TEST(Grading, OverflowAboveOneMultipliesTheScore) {
    const auto score = [](int sum, float health) {
        return TallyVerses(std::vector<VersePlay>{{.score = sum, .health = health, .maxHealth = 100}}).score;
    };
    // Overflow is the health below zero divided by the maximum: -150 of 100 gives 1.5 and 1000
    // becomes 1500, while 0.5 leaves the score alone. Halves round to the even number, so 4.5
    // gives 4 and 7.5 gives 8.
    EXPECT_EQ(score(1000, -150), 1500);
    EXPECT_EQ(score(1000, -50), 1000);
    EXPECT_EQ(score(3, -150), 4);
    EXPECT_EQ(score(5, -150), 8);
}

TEST(Grading, AVerseWithoutHealthCountsAsUntouched) {
    const Tally tally = TallyVerses(std::vector<VersePlay>{{.score = 10, .tp = -4, .maxTP = 9, .health = -30}});
    // Without a maximum there is nothing to divide by, so the overflow is -1, the same as for a
    // boss at full health. A negative tp counts as 0.
    EXPECT_EQ(tally.overflow, -1);
    EXPECT_EQ(tally.overkill, 0);
    EXPECT_EQ(tally.score, 10);
    EXPECT_EQ(tally.tp, 0);
}

TEST(BestRecord, FitsAnOldRecordToTheSong) {
    const SongRecord stored{.BestVerseScore = {1000, 2000}, .BestOverflow = {2, 0.5f}};
    const SongRecord longer = PreviousRecord(&stored, 3);
    EXPECT_THAT(longer.BestOverflow, ElementsAre(2, 0.5f, -1));
    // The added third verse counts as untouched, at -1. The overflow is then 2 + 0.5 - 1 = 1.5,
    // and 3000 times 1.5 gives 4500.
    EXPECT_EQ(longer.BestTotalScore, 4500);
    EXPECT_THAT(PreviousRecord(&stored, 1).BestVerseScore, ElementsAre(1000));
    EXPECT_EQ(TotalOverflow(PreviousRecord(nullptr, 5)), -5);
}

TEST(BestRecord, KeepsTheBestOfEachPart) {
    const SongRecord before{16'777'217, {7, 8}, {-1, 0}, {1, 0.25f}, {Star::GOLD, Star::CLEAR},
                            Grade::A,   0.5f,   false,   true};
    // The new play scores far less in total, so the old verse scores stay although 100 beats both
    // 7 and 8. Overflow, accuracy and star are each compared verse by verse. The total must stay
    // an integer, because a float would lose its last digit.
    const SongRecord failed = MergeRecord(before, Verses("-S", 0.75f), true);
    EXPECT_EQ(failed.BestTotalScore, 16'777'217);
    EXPECT_THAT(failed.BestVerseScore, ElementsAre(7, 8));
    EXPECT_THAT(failed.BestOverflow, ElementsAre(-0.5f, 0));
    EXPECT_THAT(failed.BestVerseTPPercentage, ElementsAre(1, 0.75f));
    EXPECT_THAT(failed.BestVerseStar, ElementsAre(Star::GOLD, Star::SILVER));
    // The overall accuracy rises with a cleared play alone: 0.75 is ignored here and taken below.
    EXPECT_EQ(failed.TPPercentage, 0.5f);
    EXPECT_FALSE(failed.StoryClear);
    EXPECT_TRUE(failed.Uploaded);

    const SongRecord passed = MergeRecord(before, Verses("CC", 0.75f), true);
    EXPECT_EQ(passed.TPPercentage, 0.75f);
    EXPECT_TRUE(passed.StoryClear);
}

TEST(Experience, FollowsAccuracyClearsAndThePreviousBest) {
    const EXPTerms normal{.difficulty = Difficulty::NORMAL, .chartPW = 100, .previousTP = 0.9f};
    EXPTerms angel = normal;
    angel.angelMode = true;
    EXPECT_EQ(EarnedEXP({.verses = 5, .tp = 1}, normal), (EXPAmounts{160, 50, 23}));
    // Half the accuracy leaves a quarter of the EXP, 160 to 40. The third amount drops to 0
    // because 0.5 does not beat the previous 0.9.
    EXPECT_EQ(EarnedEXP({.verses = 5, .tp = 0.5f}, normal), (EXPAmounts{40, 13, 0}));
    // One verse of four is uncleared, so three quarters remain: 160 becomes 120.
    EXPECT_EQ(EarnedEXP({.verses = 4, .uncleared = 1, .tp = 1}, normal), (EXPAmounts{120, 38, 0}));
    EXPECT_EQ(EarnedEXP({.verses = 5, .tp = 1}, angel), (EXPAmounts{160, 0, 0}));

    EXPECT_NEAR(RewardMultiplier({.songSeconds = 105}), 0.63f, 0.001f);
    EXPECT_EQ(RewardMultiplier({true, 3, true, true, true, 210}), 27);
}

TEST(Drops, CountExcessLuckAndOverkill) {
    const Tally tally{.verses = 5, .overkill = 2.5f};
    EXPECT_EQ(DropRolls(tally, {.excessEXP = 90, .luck = 1, .multiplier = 2, .coinFactor = 0.5f}), 8);  // 1.35 + 7
    EXPECT_EQ(DropRolls({.verses = 5}, {.luck = 2, .dropBoost = true}), 5);
    EXPECT_EQ(DropRolls(tally, {.luck = 1.5f, .dropBoost = true}), 7);
}

TEST(Drops, TryTheBestKindFirstAndThenDrawAnOwner) {
    struct Case {
        float rating;
        std::vector<float> draws;
        Drops drops;
    };
    // The draws go to gem, chip, bit and dust in turn until one succeeds, and one more picks the
    // owner. At rating 12, 0.131 misses the gem, 0.307 wins the chip and 0.5 picks Sera. At 5.9
    // even a draw of 0 wins no gem. An owner draw of 1 must still land on the last name.
    for (Case c : {
             Case{12, {0.129f, 0.49f}, {{"GraceGem", 1}}},
             Case{12, {0.131f, 0.307f, 0.5f}, {{"SeraChip", 1}}},
             Case{5.9f, {0, 0.098f, 0.349f, 0}, {{"GraceBit", 1}}},
             Case{5.9f, {0, 1, 0.351f, 0.669f, 1}, {{"SeraDust", 1}}},
             Case{5.9f, {0, 1, 1, 0.671f}, {}},
             Case{-3, {0, 0, 0, 0}, {}},
         }) {
        size_t drawn = 0;
        EXPECT_EQ(RollDrops(1, c.rating, {"Grace", "Sera"}, [&] { return c.draws.at(drawn++); }), c.drops) << c.rating;
        // A miss on all four kinds must not draw an owner; at() throws if too many draws are
        // taken, and this catches too few.
        EXPECT_EQ(drawn, c.draws.size());
    }
}

TEST(Crowns, AskMoreAtEachStage) {
    using enum Difficulty;
    struct Case {
        const char* mode;
        int id, stage;
        CrownPlay play;
        bool earned;
    };
    // Later stages trade grade against difficulty: at stage 2, S_PLUS is too little on NORMAL but
    // enough on HARD. The overkill pairs sit at the limit, where 10 over five verses earns the
    // crown and 9.9 does not.
    for (const Case& c : {
             Case{"recursive", 0, 0, {EASY, Grade::A}, true},
             Case{"recursive", 4, 0, {OVERLOAD, Grade::SS_PLUS}, false},
             Case{"recursive", 0, 1, {NORMAL, Grade::AA}, true},
             Case{"recursive", 0, 1, {EASY, Grade::SS_PLUS}, false},
             Case{"recursive", 1, 2, {NORMAL, Grade::SS_PLUS}, true},
             Case{"recursive", 1, 2, {NORMAL, Grade::S_PLUS}, false},
             Case{"recursive", 1, 2, {HARD, Grade::S_PLUS}, true},
             Case{"recursive", 2, 4, {HARD, Grade::SS, true}, false},
             Case{"recursive", 2, 4, {OVERLOAD, Grade::A, true}, true},
             Case{"recursive", 3, 3, {.difficulty = HARD, .overkill = 10, .verses = 5}, true},
             Case{"recursive", 3, 3, {.difficulty = HARD, .overkill = 9.9f, .verses = 5}, false},
             Case{"ephemeral", 2, 1, {.difficulty = NORMAL, .overkill = 3.5f, .verses = 5}, true},
             Case{"ephemeral", 1, 1, {OVERLOAD, Grade::SS_PLUS}, false},
             Case{"ephemeral", 3, 2, {.difficulty = NORMAL, .challenge = 3}, false},
             Case{"ephemeral", 3, 2, {.difficulty = NORMAL, .challenge = 4}, true},
         })
        EXPECT_EQ(EarnsCrown({.mode = c.mode, .id = c.id, .stage = c.stage}, c.play), c.earned)
            << c.mode << c.id << ", stage " << c.stage;
}

}  // namespace
}  // namespace vf
