/*
 * Sorts notes into verses by beat and keeps a health total for each. Add makes every change, so
 * its range check covers additions and removals alike.
 */
#include "core/play/verse_health.h"

#include <algorithm>

#include "core/field/note.h"

namespace vf {
namespace {

constexpr float kFirstVerseStart = -100;

bool CanBeHit(const NoteDataItem& note) { return KindOf(note.iType) && note.iType != NoteType::Mine; }

}  // namespace

void VerseHealthTally::AddChart(const Chart& chart) {
    for (const NoteDataItem& note : chart.noteData)
        if (CanBeHit(note)) AddNote(note.fBeat);
}

void VerseHealthTally::RemoveAnswers(const Chart& chart) {
    // Right and wrong answers both go, as -1 marks an ordinary note.
    for (const NoteDataItem& note : chart.noteData)
        if (CanBeHit(note) && note.isCorrect != -1) Add(note.fBeat, -kHealthPerNote);
}

// An end belongs to the next verse: with ends 32 and 64, beat 32 gives 1 and beat 64 gives 2.
size_t VerseHealthTally::VerseOf(float beat) const {
    return std::ranges::find_if(verseEnds, [beat](float end) { return beat < end; }) - verseEnds.begin();
}

void VerseHealthTally::Add(float beat, float amount) {
    if (const size_t verse = VerseOf(beat); beat >= kFirstVerseStart && verse < health.size()) health[verse] += amount;
}

}  // namespace vf
