#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/chart/challenge.h"
#include "core/state/play_enums.h"
#include "results/rules/grading.h"

namespace vf {

struct BossVerses;

/// The hits of one judgment that came before the note, or on it, and after it.
struct Timing {
    int early = 0, late = 0;
};

/// The judgments of a whole play.
struct JudgmentTotals {
    int ok = 0, sRadiant = 0, radiant = 0, spark = 0, miss = 0;
    int bulletHits = 0;
    Timing radiantTiming, sparkTiming;
    Judgment last = Judgment::S_RADIANT;
};

/// All that the results need to know of a play.
struct FinishedPlay {
    /// Gathers it from `GameState` and the avatar. It has no verses when the boss never fought.
    static FinishedPlay Read(const BossVerses& boss);

    std::string songCode;
    Difficulty difficulty = Difficulty::EASY;
    float chartRating = 0;
    int chartPW = 0;
    float songSeconds = 0;
    std::optional<Challenge> challenge;

    std::vector<VersePlay> verses;
    int shownVerses = 0;  ///< Without the hidden ones that were not reached.
    JudgmentTotals judgments;

    bool unscathed = false;    ///< No damage was taken while the boss had health.
    bool fatalist = false;     ///< Every verse ended with at most 1 life.
    bool lifeSupport = false;  ///< The avatar healed from 1 life to full.
};

}  // namespace vf
