#pragma once

#include <span>

#include "progress/save/song_record.h"
#include "results/rules/grading.h"

namespace vf {

float TotalOverflow(const SongRecord& record);
/// The record's total or, for one that has none stored, what its verses add up to.
int TotalScore(const SongRecord& record);

/// A stored record, or none, fitted to a song of that many verses. Verses that it lacks count as never played.
SongRecord PreviousRecord(const SongRecord* stored, int verses);

/// The best of a play and of the `PreviousRecord`, but for the grade, which depends on the stars merged here. Verse
/// scores and verse overflows are each taken whole from the run with the better total.
SongRecord MergeRecord(const SongRecord& previous, std::span<const VersePlay> verses, bool storyBattle);

}  // namespace vf
