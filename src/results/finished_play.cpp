/*
 * Takes a snapshot of a play from the global game state, the boss and the avatar, so that the
 * results can work from plain values. Read settles the verse count first, since the judgment
 * totals and the list of verses both run over it. It has to be called before that state is reset
 * for another play.
 */
#include "results/finished_play.h"

#include <algorithm>

#include "avatar/player_vitals.h"
#include "core/chart/chart.h"
#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"

namespace vf {
namespace {

int CountVerses(const BossVerses& boss) {
    const auto difficulty = static_cast<size_t>(GameState::CurrentDifficulty);
    // A boss with overrides needs one for the current difficulty, or at() throws.
    const int count = boss.VerseCountOverrides.empty() ? boss.MaxVerses() : boss.VerseCountOverrides.at(difficulty);
    // The smallest bound wins: 6 verses with 4 health entries count as at most 4, which keeps
    // ReadVerse within MaxVerseHealth.
    return std::min({count, kMaxVerses, static_cast<int>(boss.MaxVerseHealth.size())});
}

// Only the verse that was current when the song failed is marked as died.
VersePlay ReadVerse(const BossVerses& boss, int verse) {
    return {.score = GameState::VerseScore[verse],
            .tp = GameState::VerseTP[verse],
            .maxTP = GameState::MaxVerseTP[verse],
            .star = GameState::VerseStar[verse],
            .health = boss.VerseHealth.at(verse),
            .maxHealth = boss.MaxVerseHealth.at(verse),
            .died = GameState::failedSong && verse == GameState::CurrentVerse};
}

Timing TimingOf(Judgment judgment) {
    Timing timing;
    // An offset of exactly 0 counts as early: 0.02, 0 and -0.01 give 2 early and 1 late.
    for (const float offset : GameState::OffsetLog[judgment]) ++(offset >= 0 ? timing.early : timing.late);
    return timing;
}

JudgmentTotals ReadJudgments(int verses) {
    const auto total = [verses](Judgment judgment) {
        int sum = 0;
        for (int verse = 0; verse < verses; ++verse) sum += GameState::JudgmentCounts[verse][judgment];
        return sum;
    };
    return {.ok = total(Judgment::OK),
            .sRadiant = total(Judgment::S_RADIANT),
            .radiant = total(Judgment::RADIANT),
            .spark = total(Judgment::SPARK),
            .miss = total(Judgment::MISS),
            .bulletHits = GameState::DanmakuHits,
            .radiantTiming = TimingOf(Judgment::RADIANT),
            .sparkTiming = TimingOf(Judgment::SPARK),
            .last = GameState::lastJudgment};
}

}  // namespace

FinishedPlay FinishedPlay::Read(const BossVerses& boss) {
    const int verses = CountVerses(boss);
    // CurrentVerse is an index, hence the + 1. With 5 verses and a FakeVerseCount of 3, a play
    // that ends at index 0 shows 3 verses and one that ends at index 3 shows 4.
    const int reached = std::max(boss.FakeVerseCount, GameState::CurrentVerse + 1);
    FinishedPlay play{.songCode = GameState::CurrentSongData->SongCode,
                      .difficulty = GameState::CurrentDifficulty,
                      .chartRating = GameState::CurrentChart->chartrating,
                      .chartPW = GameState::CurrentChart->chartPW,
                      .songSeconds = GameState::CurrentSongData->Audio.Length(),
                      .challenge = GameState::CurrentChallenge,
                      .shownVerses = boss.FakeVerseCount == 0 ? verses : std::min(reached, verses),
                      .judgments = ReadJudgments(verses),
                      .unscathed = GameState::OGS,
                      .fatalist = GameState::fatalist && PlayerVitals::life <= 1,
                      .lifeSupport = GameState::lifeSupport == 2};
    for (int verse = 0; verse < verses; ++verse) play.verses.push_back(ReadVerse(boss, verse));
    return play;
}

}  // namespace vf
