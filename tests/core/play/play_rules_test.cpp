/*
 * Pins down the rules of play as plain functions on small hand-made charts, with no scene or game
 * state: scroll speed, boss health per verse, and the placing and passing of quiz answers.
 */
#include <gtest/gtest.h>

#include "core/play/quiz.h"
#include "core/play/song_pace.h"
#include "core/play/verse_health.h"

namespace vf {
namespace {

NoteDataItem NoteAt(float beat, int column, NoteType type = NoteType::Tap) {
    return {.fBeat = beat, .iCol = column, .iType = type};
}

TEST(ScrollSpeed, WeighsPlayerChallengeAndScript) {
    // The first rows fit a plain speed of 2: times 1.5 is 3, and times 300/150 is 4. In the last
    // row an absolute script value of 1.5 gives 3, whatever the multiplier and challenge say.
    const std::pair<ScrollWishes, float> cases[] = {
        {{.multiplier = 1.5f}, 3},
        {{.tempo = 150, .followsTempo = true, .targetTempo = 300}, 4},
        {{.challenge = "Rabbit", .script = 0.5f}, 2},
        {{.multiplier = 0.25f, .challenge = "Tortoise"}, 0.5f},
        {{.tempo = 100, .challenge = "Sloth"}, 1},
        {{.multiplier = 0.25f, .challenge = "Sloth"}, 0.5f},
        {{.tempo = 200, .challenge = "Cheetah"}, 10},
        {{.multiplier = 4, .challenge = "Cheetah", .script = 1.5f, .scriptIsAbsolute = true}, 3},
    };
    for (const auto& [wishes, speed] : cases) EXPECT_FLOAT_EQ(ScrollSpeedFor(wishes), speed) << wishes.challenge;
}

TEST(VerseHealth, CountsWhatCanDamageTheBoss) {
    // Each counted note is worth 100, and a verse's end beat belongs to the next verse: 31.99
    // counts for the first, 32 for the second, and 96, the last end, for none. The mine, the pump
    // and the None note add nothing.
    Chart chart{.noteData = {NoteAt(-8, 0), NoteAt(31.99f, 0, NoteType::HoldEnd), NoteAt(32, 0),
                             NoteAt(40, 0, NoteType::Mine), NoteAt(41, 0, NoteType::TinyPump),
                             NoteAt(42, 0, NoteType::None), NoteAt(70, 0), NoteAt(96, 0)}};
    const float ends[] = {32, 64, 96};
    VerseHealthTally tally(ends, {});
    tally.AddChart(chart);
    EXPECT_EQ(tally.Health(), (std::vector<float>{200, 100, 100}));

    // Index 6 is the note at beat 70, the third verse's only one, so its 100 goes.
    chart.noteData[6].isCorrect = 0;
    tally.RemoveAnswers(chart);
    EXPECT_EQ(tally.Health(), (std::vector<float>{200, 100, 0}));
}

// Also on a chart without the quiz flag.
TEST(Quiz, PlacesAnswersByColumnAndReportsALostOne) {
    Chart chart{.noteData = {NoteAt(16, 0), NoteAt(16, 1), NoteAt(16, 2), NoteAt(16.005f, 3)}};
    chart.noteData[2].answer = "old";
    // Entries go to columns in order, and ",1" marks a correct one; without it the note gets 0,
    // and an empty entry gives -1. The note at 16.005 still counts as on beat 16; at 16.02, below,
    // it no longer does.
    EXPECT_EQ(PlaceAnswers(chart, 16, "12,1;7;;3,1", 0.5f), std::nullopt);
    for (int column = 0; const int isCorrect : {1, 0, -1, 1}) EXPECT_EQ(chart.noteData[column++].isCorrect, isCorrect);
    EXPECT_EQ(chart.noteData[1].answer, "7");
    EXPECT_EQ(chart.noteData[1].textSize, 0.5f);
    EXPECT_EQ(chart.noteData[2].answer, "");
    EXPECT_EQ(chart.noteData[2].textSize, NoteDataItem{}.textSize) << "an empty entry keeps the size";

    chart.noteData[3].fBeat = 16.02f;
    EXPECT_EQ(PlaceAnswers(chart, 16, "12,1;7,0;;3,1", 1), "HEY MAN, COULD NOT PLACE A CORRECT ANSWER AT BEAT 16");
}

TEST(Quiz, ForgivesOneSlipOnlyInALongQuestion) {
    EXPECT_TRUE(PassesQuiz(5, 5, 1));
    EXPECT_FALSE(PassesQuiz(5, 5, 2));
    EXPECT_FALSE(PassesQuiz(4, 4, 1));
    EXPECT_FALSE(PassesQuiz(2, 1, 0));
}

}  // namespace
}  // namespace vf
