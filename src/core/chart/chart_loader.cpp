/*
 * Builds a Song from a chart text, or only its title and ratings for a listing. ReadText makes one
 * pass, filling the song's own keys and collecting the chart blocks by id. LoadSong then takes the
 * four slots in order, finishes each block found by linking its holds, settling its power and
 * timing its notes, and finally fills the slots that cannot be played. The block map is keyed by
 * views into the text, so the text must stay alive until loading ends.
 */
#include "core/chart/chart_loader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/chart/chart_block.h"
#include "core/chart/song_data.h"
#include "core/chart/sync_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

/// The four difficulties, in the order of `Song::charts`.
struct ChartSlot {
    std::string_view id;
    std::string_view name;
    int basePower;
};
// LoadSong uses the position here as the index into both `charts` and `dummy`, so reordering the
// rows would move the difficulties.
constexpr ChartSlot kChartSlots[] = {
    {"ez", "easy", 175}, {"nm", "normal", 250}, {"hd", "hard", 325}, {"ov", "overdrive", 400}};

// Added for each story step and each whole point of rating. Being a double, it keeps the sum in
// DerivedPower clear of int overflow.
constexpr double kPowerPerStep = 25;

constexpr std::pair<std::string_view, std::string Song::*> kTextKeys[] = {
    {"`title:", &Song::title},       {"`title2:", &Song::subtitle}, {"`artist:", &Song::artist},
    {"`banner:", &Song::bannerfile}, {"`bg:", &Song::bgfile},       {"`audio:", &Song::audiofile},
    {"`character:", &Song::folder},
};

using ChartBlocks = std::map<std::string_view, ChartBlock>;

// The block reader holds a reference to this function's `text`, so both move the same cursor:
// after Read, the loop goes on from the line that closed the block.
ChartBlocks ReadText(ChartText text, Song& song) {
    ChartBlocks blocks;
    ChartBlockReader blockReader(text);
    float songOffset = 0;
    while (text.Next()) {
        for (const auto& [key, field] : kTextKeys)
            if (const auto value = text.After(key)) song.*field = *value;
        if (const auto start = text.After("`previewstart:")) song.previewstart = text.Decimal(*start);
        if (const auto length = text.After("`previewlength:")) song.previewlength = text.Decimal(*length);
        if (const auto offset = text.After("`offset:")) songOffset = text.Decimal(*offset);
        // An offset reaches only the blocks opened after it. When an id comes twice, the later
        // block replaces the earlier one.
        if (const auto id = text.OpensChart()) blocks[*id] = blockReader.Read(*id, songOffset);
    }
    return blocks;
}

/// A subtitle that is a whole number is the song's step in the story, and adds to the chart's own rating.
int DerivedPower(const Song& song, const Chart& chart, const ChartSlot& slot) {
    using Limits = std::numeric_limits<int>;
    const double steps = ParseInt(song.subtitle).value_or(0) + std::floor(double{chart.chartrating});
    // Subtitle "3" and rating 7.8 on the hard chart make 3 + 7 = 10 steps, so 325 + 10 * 25 = 575.
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(slot.basePower + steps * kPowerPerStep, Limits::min(), Limits::max()));
}

// Turns each note's list of links into a chain. If note 0 lists 3 and 5, then 0 leads to 3 and 3
// to 5, which gives two fragments. This runs after the whole block is read, since only then is the
// note count known for checking links.
void LinkHolds(ChartBlock& block, std::string_view songId) {
    std::vector<NoteDataItem>& notes = block.chart.noteData;
    const int count = static_cast<int>(notes.size());
    for (int head = 0; head < count; ++head) {
        int from = head;
        for (const int to : notes[head].connectedNotes) {
            if (to < 0 || to >= count)
                throw ChartFormatError(songId, block.noteLines[head], ChartFault::NoSuchNote, std::to_string(to));
            notes[from].next = to;
            notes[to].prev = from;
            block.chart.holdData.push_back({notes[from].fBeat, notes[to].fBeat, notes[from].iCol, notes[to].iCol});
            from = to;
        }
    }
    // Stable, so fragments that start on the same beat keep the order in which they were linked.
    std::ranges::stable_sort(block.chart.holdData, {}, &HoldFragment::fBeatStart);
}

Chart FinishChart(ChartBlock block, const Song& song, const ChartSlot& slot) {
    LinkHolds(block, song.id);
    Chart& chart = block.chart;
    // A power of 0 counts as not given, whether the key is absent or says 0.
    if (chart.chartPW == 0) chart.chartPW = DerivedPower(song, chart, slot);
    for (NoteDataItem& note : chart.noteData) note.fTime = SyncManager::GetTimeAtBeat(chart, note.fBeat);
    // `chart` is a reference into `block`, so without the move the return would copy every note.
    return std::move(chart);
}

/// Lets the easiest playable chart stand in for each one that has no tempo.
void FillBlankCharts(Song& song) {
    const auto playable = std::ranges::find_if(song.charts, [](const auto& chart) { return !chart->bpms.empty(); });
    if (playable == song.charts.end()) return;
    for (std::size_t i = 0; i < song.charts.size(); ++i) {
        if (!song.charts[i]->bpms.empty()) continue;
        // Shares the same Chart object instead of duplicating it, so a change through one slot
        // shows in the other. If only normal and hard have tempos, easy and overdrive both get
        // normal. `dummy` is left as it was.
        song.charts[i] = *playable;
        Log::Info("populating blank chart {} a copy of chart {}", i, playable - song.charts.begin());
    }
}

}  // namespace

std::shared_ptr<Song> ChartLoader::LoadSong(const SongData& data) { return LoadSong(data.ReadChart(), data.SongCode); }

std::shared_ptr<Song> ChartLoader::LoadSong(std::string_view text, std::string_view songId) {
    auto song = std::make_shared<Song>();
    song->id = songId;
    ChartBlocks blocks = ReadText(ChartText(text, songId), *song);
    for (std::size_t i = 0; i < song->charts.size(); ++i) {
        const ChartSlot& slot = kChartSlots[i];
        const auto block = blocks.find(slot.id);
        song->dummy[i] = block == blocks.end();
        if (song->dummy[i]) Log::Info("Adding blank {} chart", slot.name);
        song->charts[i] =
            std::make_shared<Chart>(song->dummy[i] ? Chart() : FinishChart(std::move(block->second), *song, slot));
    }
    FillBlankCharts(*song);
    return song;
}

ShallowSong ChartLoader::LoadShallow(const SongData& data) { return LoadShallow(data.ReadChart(), data.SongCode); }

// Tempos, notes and links are not looked at, so a text can be listed here and still make LoadSong
// throw.
ShallowSong ChartLoader::LoadShallow(std::string_view source, std::string_view songId) {
    ShallowSong song{.id = std::string(songId)};
    std::map<std::string_view, float> ratings;
    ChartText text(source, songId);
    while (text.Next()) {
        if (const auto title = text.After("`title:")) song.title = *title;
        const auto id = text.OpensChart();
        while (id && text.Next() && !text.ClosesChart())
            if (const auto rating = text.After("`chartrating:")) ratings[*id] = text.Decimal(*rating);
    }
    // Ratings come out in slot order without gaps: with only normal at 5 and overdrive at 9 the
    // list is {5, 9}, so a position in it is not a slot number.
    for (const ChartSlot& slot : kChartSlots)
        if (ratings.contains(slot.id)) song.chartDiffs.push_back(ratings[slot.id]);
    return song;
}

}  // namespace vf
