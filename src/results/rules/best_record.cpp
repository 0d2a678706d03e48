/*
 * Fits a stored record to its song and merges a new play into it. `PreviousRecord` has to come
 * first, as it sizes the lists and fills in the total that `MergeRecord` compares with.
 */
#include "results/rules/best_record.h"

#include <algorithm>
#include <numeric>

#include "platform/base/numbers.h"

namespace vf {

float TotalOverflow(const SongRecord& record) {
    return std::accumulate(record.BestOverflow.begin(), record.BestOverflow.end(), 0.f);
}

int TotalScore(const SongRecord& record) {
    if (record.BestTotalScore > 0) return record.BestTotalScore;
    const auto sum =
        static_cast<float>(std::accumulate(record.BestVerseScore.begin(), record.BestVerseScore.end(), 0.0));
    // Overflow below 1 never lowers the score: verses of 1000 and 500 give 1500 at overflow 0.4
    // and 2250 at 1.5.
    return FloorToInt(sum * std::max(TotalOverflow(record), 1.f));
}

SongRecord PreviousRecord(const SongRecord* stored, int verses) {
    SongRecord record = stored ? *stored : SongRecord();
    record.BestVerseScore.resize(verses, 0);
    record.BestVerseTPPercentage.resize(verses, 0);
    // An unplayed verse counts as -1, so three of them total -3 and a first run at -0.4 already
    // counts as better.
    record.BestOverflow.resize(verses, -1);
    record.BestVerseStar.resize(verses, Star::NONE);
    record.BestTotalScore = TotalScore(record);
    return record;
}

SongRecord MergeRecord(const SongRecord& previous, std::span<const VersePlay> verses, bool storyBattle) {
    SongRecord best = previous;
    const Tally tally = TallyVerses(verses);
    // Both comparisons are made before the loop, which overwrites the overflows they rest on. A
    // tie keeps the older run.
    const bool higherOverflow = tally.overflow > TotalOverflow(best);
    const bool higherScore = tally.score > best.BestTotalScore;
    for (size_t i = 0; i < verses.size(); ++i) {
        best.BestVerseTPPercentage.at(i) = std::max(best.BestVerseTPPercentage.at(i), verses[i].TPShare());
        best.BestVerseStar.at(i) = std::max(best.BestVerseStar.at(i), verses[i].star);
        if (higherOverflow) best.BestOverflow.at(i) = verses[i].Overflow();
        if (higherScore) best.BestVerseScore.at(i) = verses[i].score;
    }
    if (higherScore) best.BestTotalScore = tally.score;
    // A failed play leaves the overall TP alone, though its verse results and scores above still
    // count.
    best.TPPercentage = std::max(best.TPPercentage, tally.Passed() ? tally.tp : 0);
    best.StoryClear = best.StoryClear || (tally.Passed() && storyBattle);
    return best;
}

}  // namespace vf
