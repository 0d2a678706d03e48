#pragma once

#include "progress/save/song_record.h"
#include "results/finished_play.h"
#include "results/rules/drops.h"
#include "results/rules/experience.h"
#include "results/rules/grading.h"

namespace vf {

struct LevelMark {
    int level = 1;
    float fill = 0;  ///< How much of the level is earned, from 0 to 1.
};

struct LevelChange {
    LevelMark from, to;

    bool IsLevelUp() const { return to.level > from.level; }
};

/// What a play paid.
struct Rewards {
    /// The characters whose bonds grew and whose materials dropped. The twins count as Zadadu.
    DropOwners owners;
    float multiplier = 0;
    EXPAmounts exp;
    int excessEXP = 0;
    LevelChange outfitLevel, outfitBond, folderBond;
    Drops drops;
    bool crown = false;

    bool HasLevelUp() const { return outfitLevel.IsLevelUp() || outfitBond.IsLevelUp() || folderBond.IsLevelUp(); }
};

/// A play, what it is worth and what came of it.
struct PlayResult {
    FinishedPlay play;
    Tally tally;
    Grade grade = Grade::NONE;
    SongRecord previous, best;  ///< Before and after this play.
    Rewards rewards;
};

}  // namespace vf
