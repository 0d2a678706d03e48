#pragma once

#include "core/state/play_enums.h"

namespace vf {

/// Which window an untimed note gets: its own, one as wide as SPARK's, or one as narrow as S_RADIANT's.
enum class Looseness { Normal, Loose, Tight };

/// How far from its time a note may be hit. `dev` is the note's time less the present one, in seconds.
struct TimingWindows {
    /// For the outfit, mode, challenge and music rate of this moment.
    static TimingWindows InForce();

    /// Milliseconds to either side.
    float GetTimingWindow(Judgment judge, Looseness looseness = Looseness::Normal) const;

    /// `MASH` for a tap that is a little too early to grade, `MISS` for one that is out of reach.
    Judgment GetNoteJudgment(float dev) const;
    /// `OK`, or else as above.
    Judgment GetOKJudgment(float dev, Looseness looseness = Looseness::Normal) const;
    /// `MINE` or `OK`.
    Judgment GetMineJudgment(float dev) const;

    int tecRank = 1;
    float challengeFactor = 1;
    float musicRate = 1;
};

}  // namespace vf
