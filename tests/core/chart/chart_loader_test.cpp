/*
 * Feeds small chart texts to the loader and checks the songs, charts, notes and log lines that
 * result, then parses lone numbers and at last loads the whole song catalogue. Block wraps a body
 * in a chart of one difficulty at 120 BPM, and EasyChart narrows the loaded song to that one
 * chart. The line numbers expected in errors depend on how many lines Block puts before its body.
 */
#include "core/chart/chart_loader.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/chart/chart.h"
#include "core/chart/song_list.h"
#include "platform/render/sprite.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ChartLoading = FreshGame;

/// The body starts on the block's line 5.
std::string Block(const std::string& id, const std::string& body = "") {
    return "//CHART - " + id + " (remark)\n`bpms:\n0,120\n//end bpms\n" + body + "\n//END CHART\n";
}

// An "ez" block lands at index 0. The chart is copied out because the loaded song is a temporary
// that ends with this statement.
Chart EasyChart(const std::string& body) { return *ChartLoader::LoadSong(Block("ez", body), "song")->charts[0]; }

// The offset between the first two blocks reaches the normal chart but not the easy one before it,
// and the hard chart's own 0.25 replaces it. Keys are case-sensitive, so the "Artist" line leaves
// the empty artist as it was.
TEST_F(ChartLoading, ReadsHeaderAndKeysWithAnyLineEnding) {
    const auto song = ChartLoader::LoadSong(
        "\xEF\xBB\xBF`title:A, B\r\n`title2:2\r`artist:\n`Artist:wrong case\n`previewstart: 1,000.5\n" +
            Block("ez", "`chartrating:7.8\n`displaybpm:90,180\n`brainshower") + "`offset:-0.1\n" +
            Block("nm", "`chartrating:7.8\n`displaybpm:150\n`modsrating:1.5") +
            Block("hd", "`chartPW:12\n`offset:0.25\n`name:Me") + Block("xx"),
        "song");
    EXPECT_EQ(song->title, "A, B");
    EXPECT_EQ(song->artist, "");
    EXPECT_EQ(song->previewstart, 1000.5f);

    const Chart &easy = *song->charts[0], &normal = *song->charts[1], &hard = *song->charts[2];
    // Without a chartPW line the value depends on the difficulty: 400 for easy, 475 for normal.
    EXPECT_THAT((std::array{easy.chartPW, normal.chartPW, hard.chartPW}), ElementsAre(400, 475, 12));
    EXPECT_THAT((std::array{easy.songoffset, normal.songoffset, hard.songoffset}), ElementsAre(0, -0.1f, 0.25f));
    // A pair fills both ends of the range, a single 150 is enough for the upper end, and -1 marks
    // a chart that gives none.
    EXPECT_THAT((std::array{easy.mindisplaybpm, easy.maxdisplaybpm, normal.maxdisplaybpm, hard.maxdisplaybpm}),
                ElementsAre(90, 180, 150, -1));
    EXPECT_TRUE(easy.brainshower && !normal.brainshower);
    EXPECT_EQ(normal.modsrating, 1.5f);
    EXPECT_EQ(hard.chartname, "Me");
}

TEST_F(ChartLoading, TheEasiestChartStandsInForMissingOnes) {
    const auto song = ChartLoader::LoadSong(Block("nm") + "//CHART - hd\n//END CHART", "song");
    // This compares pointers, so all the places share one chart object, including the hard one,
    // whose block was present but blank.
    EXPECT_THAT(song->charts, testing::Each(song->charts[1]));
    EXPECT_THAT(song->dummy, ElementsAre(true, false, false, true));
    EXPECT_THAT(log.lines, Contains("Adding blank overdrive chart"));
    EXPECT_THAT(log.lines, Contains("populating blank chart 2 a copy of chart 1"));
    EXPECT_EQ(ChartLoader::LoadSong("", "song")->charts[3]->columns, 0);
}

// Links count the kept notes from 0 in file order, not by beat. The note at beat 1 names 4, which
// is the slide at beat 2 once the 1.5 line and the commented lines have dropped out. The list 2,3
// on the first note makes a chain from note 0 to 2 to 3.
TEST_F(ChartLoading, LinksAndTimesNotes) {
    const Chart chart = EasyChart(R"(`notes:
4,2,T,0,x,2,3
1,0,T,0,,4
5,2,V,0,
1.5,0,T,0
6,3,X,0,
/* 7,0,T,0,
7,0,T,0,
*/ 7,0,T,0,
2,1,L,0,// remark, with a comma
8,0, T,0,
8,1,U,0, /* */
9,1,P,0,
//end notes)");
    ASSERT_EQ(chart.noteData.size(), 7u);
    const auto& notes = chart.noteData;
    // Four beats at 120 BPM take 2 s, and a fixed 0.05 s comes on top.
    EXPECT_FLOAT_EQ(notes[0].fTime, 2.05f);
    EXPECT_THAT((std::array{notes[0].prev, notes[0].next, notes[2].prev, notes[2].next, notes[3].prev, notes[3].next}),
                ElementsAre(-1, 2, 0, 3, 2, -1));
    EXPECT_EQ(notes[4].iType, NoteType::SlideLeft);
    EXPECT_EQ(notes[4].sMisc, "");
    EXPECT_EQ(notes[5].iType, NoteType::None);
    EXPECT_THAT((std::array{chart.totalTaps, chart.totalHoldVerts, chart.totalSlides, chart.totalMines}),
                ElementsAre(2, 2, 1, 0));
    using testing::FieldsAre;
    // The first four fields are start beat, end beat, start column and end column. The holds come
    // in order of beat, although the one from beat 4 is written first.
    EXPECT_THAT(chart.holdData,
                ElementsAre(FieldsAre(1, 2, 0, 1, false), FieldsAre(4, 5, 2, 2, false), FieldsAre(5, 6, 2, 3, false)));
}

// Neither "//end stops" nor the scrolls key closes the open bpms section, so 9,2 is read as a
// tempo: with 0,120 from Block and 8,60 that makes three.
TEST_F(ChartLoading, AnOpenTempoSectionTakesLaterLines) {
    const Chart chart = EasyChart("`stops:\n2,0.5\n`bpms:\n8,60\n//end stops\n`scrolls:\n9,2");
    EXPECT_EQ(chart.stops.size(), 1u);
    EXPECT_EQ(chart.bpms.size(), 3u);
}

TEST_F(ChartLoading, AMalformedValueFailsWithItsLine) {
    for (const char* body :
         {"`notes:\n1,4,T,0,", "`notes:\n1,-1,T,0,", "`notes:\n1,0,T,0,,1", "`notes:\n1,0,T,0,,-1",
          "`notes:\n1,0,T,0,,", "`notes:\nNaN,0,T,0,", "`notes:\n1,0.5,T,0,", "`bpms:\n4,0", "`bpms:\n4,-120",
          "`bpms:\n4,1e39", "`stops:\n4,Infinity", "\n`chartPW:high", "\n`displaybpm:90,"}) {
        EXPECT_THAT([&] { EasyChart(body); }, ThrowsMessage<ChartFormatError>(HasSubstr("song, line 6:"))) << body;
    }
}

TEST(ChartDecimal, AcceptsWhatChartersWrite) {
    using Case = std::pair<const char*, double>;
    // A minus may trail, and parentheses also mean a negative number, but "(-1)" below is refused
    // for carrying both marks.
    for (const auto& [text, value] :
         {Case{" +1.5 ", 1.5}, {"2-", -2}, {"(3)", -3}, {"1,200", 1200}, {"-1e-2", -0.01}, {".5", 0.5}, {"7.", 7}})
        EXPECT_EQ(ParseChartDecimal(text), value) << text;
    for (const char* text : {"", "-", "--1", "-1-", "(-1)", "1.2,3", "1 2", "0x10", "inf", "1e999"})
        EXPECT_EQ(ParseChartDecimal(text), std::nullopt) << text;
}

// Ratings come out by difficulty, not in file order, with no entry for a missing chart. The
// repeated rating ends as 2, the title inside a block does not replace the song's, and the
// malformed notes raise no error because they are not parsed.
TEST_F(ChartLoading, TheQuickLoadGivesTheRatingsThatExist) {
    const ShallowSong song = ChartLoader::LoadShallow(
        "`title:Name\n" + Block("hd", "`chartrating:9\n`title:No") + "/*\n" + Block("nm", "`chartrating:5") + "*/\n" +
            Block("ez", "`chartrating:1\n`chartrating:2\n`notes:\nnot,read,at,all,here"),
        "song");
    EXPECT_EQ(song.title, "Name");
    EXPECT_THAT(song.chartDiffs, ElementsAre(2, 9));
}

TEST_F(ChartLoading, EverySongOfTheCatalogueIsComplete) {
    const SongRow songs = SongList::Catalogue().All();
    ASSERT_FALSE(songs.empty());
    for (const auto& song : songs) {
        SCOPED_TRACE(song->SongCode);
        EXPECT_EQ(song, SongData::Find(song->SongCode));
        EXPECT_TRUE(song->Audio);
        EXPECT_TRUE(song->Boss);
        EXPECT_EQ(static_cast<bool>(song->AudioOverload), song->SongCode == "true");

        const auto loaded = ChartLoader::LoadSong(*song);
        // Only the part before the first comma names the sprite; without a comma, find gives npos
        // and substr keeps the whole string.
        EXPECT_TRUE(Sprite::Find(loaded->bannerfile.substr(0, loaded->bannerfile.find(','))));
        EXPECT_FALSE(loaded->charts[0]->noteData.empty());
        if (song->SongCode == "tutorial") continue;
        for (int harder = 1; harder < kDifficultyCount; ++harder) {
            // A missing difficulty would share another's chart and so have an equal rating, which
            // the strict comparison catches.
            EXPECT_GT(loaded->charts[harder]->chartrating, loaded->charts[harder - 1]->chartrating);
            EXPECT_GT(loaded->charts[harder]->noteData.size(), loaded->charts[harder - 1]->noteData.size());
        }
    }
    EXPECT_EQ(SongData::Find("no such song"), nullptr);
}

}  // namespace
}  // namespace vf
