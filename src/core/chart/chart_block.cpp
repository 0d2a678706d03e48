/*
 * Turns the lines of one chart block into a ChartBlock. Read tries each line as a section mark,
 * then as a header key, and last as comma-separated data for the section that is open. Numbers are
 * parsed by the shared ChartText, which throws with the current line number, so a bad field ends
 * the whole load. Links between notes are only stored here, as they may point at notes further
 * down.
 */
#include "core/chart/chart_block.h"

#include <cstddef>
#include <string>

#include <fmt/core.h>

#include "core/chart/chart_text.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

/// The fields of a note line. The fourth is unused; any after the fifth are links.
enum NoteField : std::size_t { kBeatField, kColumnField, kKindField, kMiscField = 4, kFirstLinkField };

// `total` points at the counter in Chart that a note of this kind raises, or is null for a kind
// that is not counted.
struct NoteKind {
    std::string_view letter;
    NoteType type;
    int Chart::*total;
};

// Both V and X raise totalHoldVerts. A letter missing from this table leaves the note as
// NoteType::None and uncounted, but the note still takes its position, so links by position stay
// right.
constexpr NoteKind kNoteKinds[] = {
    {"T", NoteType::Tap, &Chart::totalTaps},          {"V", NoteType::HoldVert, &Chart::totalHoldVerts},
    {"X", NoteType::HoldEnd, &Chart::totalHoldVerts}, {"L", NoteType::SlideLeft, &Chart::totalSlides},
    {"R", NoteType::SlideRight, &Chart::totalSlides}, {"^", NoteType::SlideUp, &Chart::totalSlides},
    {"U", NoteType::Mine, &Chart::totalMines},        {"P", NoteType::TinyPump, nullptr},
};

}  // namespace

// `songOffset` is only the starting value: an offset key inside the block replaces it.
ChartBlock ChartBlockReader::Read(std::string_view id, float songOffset) {
    ChartBlock block;
    block.chart.id = id;
    block.chart.songoffset = songOffset;
    block.chart.columns = kColumnCount;
    // The order matters, because a line goes to ReadData only when neither of the other two has
    // claimed it. The loop also ends with the text, so a last block without a closing line is
    // still returned.
    while (text.Next() && !text.ClosesChart())
        if (!ReadSectionMark() && !ReadKey(block.chart)) ReadData(block);
    return block;
}

bool ChartBlockReader::ReadSectionMark() {
    struct Section {
        std::string_view begin;
        std::string_view end;
        bool& isOpen;
    };
    const std::string_view line = text.Line();
    for (const Section& section :
         {Section{"`bpms:", "//end bpms", inTempos}, Section{"`stops:", "//end stops", inStops},
          Section{"`notes:", "//end notes", inNotes}}) {
        if (line.starts_with(section.begin) || line.starts_with(section.end)) {
            // `isOpen` refers to a member flag, so this opens or closes the section for the lines
            // that follow. Anything else on the mark's own line is not read.
            section.isOpen = line.starts_with(section.begin);
            return true;
        }
    }
    return line.starts_with("`scrolls:");  // Chart editors write this section; play has no use for it.
}

// Returns true when the line is used up. A key with no value matches nothing and falls through to
// ReadData, which drops it for having fewer than two fields.
bool ChartBlockReader::ReadKey(Chart& chart) const {
    if (text.Line().starts_with("`brainshower"))
        chart.brainshower = true;
    else if (const auto name = text.After("`name:"))
        chart.chartname = *name;
    else if (const auto rating = text.After("`chartrating:"))
        chart.chartrating = text.Decimal(*rating);
    else if (const auto power = text.After("`chartPW:"))
        chart.chartPW = text.Integer(*power);
    else if (const auto mods = text.After("`modsrating:"))
        chart.modsrating = text.Decimal(*mods);
    else if (const auto offset = text.After("`offset:"))
        chart.songoffset = text.Decimal(*offset);
    else if (const auto length = text.After("`lastsecond:"))
        chart.lastsecond = text.LongDecimal(*length);
    else if (const auto tempo = text.After("`displaybpm:"))
        ReadDisplayTempo(chart, *tempo);
    else
        return false;
    return true;
}

void ChartBlockReader::ReadDisplayTempo(Chart& chart, std::string_view value) const {
    const auto range = Split(value, ',');
    chart.mindisplaybpm = text.Decimal(range[0]);
    // "120,180" gives 120 and 180, while "150" gives 150 for both. The comma separates the two
    // here, so it cannot group thousands.
    chart.maxdisplaybpm = range.size() > 1 ? text.Decimal(range[1]) : chart.mindisplaybpm;
}

void ChartBlockReader::ReadData(ChartBlock& block) {
    // Cuts off a trailing remark first. Blank and remark-only lines then have fewer than two
    // fields and are skipped.
    fields = Split(text.Line().substr(0, text.Line().find("//")), ',');
    if (fields.size() < 2) return;
    if (inTempos) {
        ReadTempo(block.chart);
    } else if (inStops) {
        block.chart.stops.push_back({text.Decimal(fields[0]), text.Decimal(fields[1])});
    } else if (inNotes && fields.size() >= kFirstLinkField) {
        ReadNote(block.chart);
        // Added only once the note has been read, so noteLines[i] stays the line of noteData[i].
        // LinkHolds relies on that to report bad links.
        block.noteLines.push_back(text.LineNumber());
    }
}

void ChartBlockReader::ReadTempo(Chart& chart) const {
    const BPMSegment segment{text.Decimal(fields[0]), text.Decimal(fields[1])};
    // The clock maps time to beats through the tempo: 0 never reaches the next beat, and a negative one runs the
    // song's beats backwards past every note.
    if (segment.fBPS() <= 0) text.Fail(ChartFault::TempoNotAbove0, fmt::format("{}", segment.fBPM));
    chart.bpms.push_back(segment);
}

// The line "8,2,V,0,a,5,6" becomes a HoldVert on beat 8 in column 2 with remark "a" and links to
// notes 5 and 6, and raises totalHoldVerts by one.
void ChartBlockReader::ReadNote(Chart& chart) const {
    NoteDataItem& note = chart.noteData.emplace_back();
    note.fBeat = text.Decimal(fields[kBeatField]);
    note.iCol = text.Integer(fields[kColumnField]);
    if (note.iCol < 0 || note.iCol >= kColumnCount) text.Fail(ChartFault::NoSuchColumn, std::to_string(note.iCol));
    note.sMisc = fields[kMiscField];
    for (std::size_t i = kFirstLinkField; i < fields.size(); ++i)
        note.connectedNotes.push_back(text.Integer(fields[i]));

    for (const NoteKind& kind : kNoteKinds) {
        if (kind.letter != fields[kKindField]) continue;
        note.iType = kind.type;
        if (kind.total) ++(chart.*kind.total);
    }
}

}  // namespace vf
