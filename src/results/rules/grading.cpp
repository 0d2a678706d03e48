/*
 * Sums up the verses of a play and grades the sum. A pass is also judged by the best stars of
 * earlier runs, a failure by its uncleared verses.
 */
#include "results/rules/grading.h"

#include <algorithm>
#include <iterator>

#include "platform/base/numbers.h"

namespace vf {
namespace {

constexpr float kTPForHighGrades = 0.9f;
/// For one uncleared verse, for two, and so on.
constexpr Grade kFailingGrades[] = {Grade::B, Grade::C, Grade::D, Grade::F};

Grade GradeFailure(const Tally& tally, int shownVerses) {
    if (tally.uncleared >= tally.verses) return Grade::F;
    // Takes the verses not shown as uncleared and leaves them out: with 4 of 5 shown and 2
    // uncleared, one miss remains, for a B. If nothing remains, all uncleared verses count, which
    // keeps the index below from becoming -1.
    const int amongShown = tally.uncleared - (tally.verses - shownVerses);
    const int misses = amongShown > 0 ? amongShown : tally.uncleared;
    return kFailingGrades[std::min<int>(misses, std::ssize(kFailingGrades)) - 1];
}

}  // namespace

Tally TallyVerses(std::span<const VersePlay> verses) {
    Tally tally{.verses = static_cast<int>(verses.size())};
    float tp = 0, maxTP = 0;
    for (const VersePlay& verse : verses) {
        tally.uncleared += !verse.IsCleared();
        tally.goldStars += verse.star == Star::GOLD;
        tally.silverStars += verse.star == Star::SILVER;
        // Overkill ignores negative overflow, while the sum below includes it: 0.5 and -0.2 give
        // 0.5 and 0.3.
        tally.overkill += std::max(verse.Overflow(), 0.f);
        tally.overflow += verse.Overflow();
        tally.score += verse.score;
        tp += verse.tp;
        maxTP += verse.maxTP;
    }
    if (tp > 0 && maxTP > 0) tally.tp = tp / maxTP;
    // Has to wait for the full sums. A score of 2000 at overflow 1.5 becomes 3000.
    if (tally.overflow > 1) tally.score = RoundToInt(tally.overflow * static_cast<float>(tally.score));
    return tally;
}

Grade GradePlay(const Tally& tally, std::span<const Star> bestStars, int shownVerses) {
    if (!tally.Passed()) return GradeFailure(tally, shownVerses);
    if (tally.tp < kTPForHighGrades) return Grade::A;

    const auto bestGold = std::ranges::count(bestStars, Star::GOLD);
    const auto bestSilver = std::ranges::count(bestStars, Star::SILVER);
    const bool allStarred = tally.Stars() >= tally.verses;
    // Tested from the highest grade down, as a play can meet several conditions. Two golds and two
    // silvers in four verses earn SS if the best stars are all gold, else S_PLUS.
    if (tally.goldStars >= tally.verses) return Grade::SS_PLUS;
    if (allStarred && tally.goldStars > 0 && bestGold >= tally.verses) return Grade::SS;
    if (allStarred) return Grade::S_PLUS;
    if (tally.Stars() > 0 && bestGold + bestSilver >= tally.verses) return Grade::S;
    return Grade::AA;
}

}  // namespace vf
