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
    for (const NoteDataItem& note : chart.noteData)
        if (CanBeHit(note) && note.isCorrect != -1) Add(note.fBeat, -kHealthPerNote);
}

void VerseHealthTally::Add(float beat, float amount) {
    const auto end = std::ranges::find_if(verseEnds, [beat](float each) { return beat < each; });
    if (beat >= kFirstVerseStart && end != verseEnds.end()) health[end - verseEnds.begin()] += amount;
}

}  // namespace vf
