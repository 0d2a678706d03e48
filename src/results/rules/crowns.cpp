#include "results/rules/crowns.h"

#include <iterator>

namespace vf {
namespace {

using Feat = bool (*)(const CrownPlay&);

template <Grade kGrade>
bool Graded(const CrownPlay& play) {
    return play.grade >= kGrade;
}

/// On average, in each verse.
template <int kPercent>
bool Overkilled(const CrownPlay& play) {
    return play.overkill >= static_cast<float>(play.verses) * (kPercent / 100.f);
}

bool Unscathed(const CrownPlay& play) { return play.unscathed; }
bool Challenged(const CrownPlay& play) { return play.challenge.has_value(); }
bool HardChallenged(const CrownPlay& play) { return play.challenge.value_or(0) >= 4; }

/// Stage 0 asks for nothing but a pass, and stage 1 for `first` from NORMAL up. Stage 2 asks for `later` from HARD up
/// and the rest for it on OVERLOAD; with `great`, one difficulty lower will do.
struct Goals {
    Feat first, later, great;
};

// By the event's id.
constexpr Goals kRecursiveGoals[] = {
    {Graded<Grade::AA>, Graded<Grade::S>, Graded<Grade::SS>},
    {Graded<Grade::S>, Graded<Grade::S_PLUS>, Graded<Grade::SS_PLUS>},
    {Unscathed, Unscathed, Graded<Grade::SS_PLUS>},
    {Overkilled<90>, Overkilled<120>, Overkilled<200>},
};
constexpr Goals kEphemeralGoals[std::size(kRecursiveGoals)] = {
    {Overkilled<70>, Overkilled<100>, Overkilled<130>},
    {Challenged, Challenged, HardChallenged},
    {Overkilled<70>, Overkilled<100>, Overkilled<130>},
    {Challenged, Challenged, HardChallenged},
};

}  // namespace

bool EarnsCrown(const CrownEvent& event, const CrownPlay& play) {
    if (event.id < 0 || event.id >= std::ssize(kRecursiveGoals)) return false;
    if (event.stage == 0) return true;

    const Goals& goals = (event.mode == "recursive" ? kRecursiveGoals : kEphemeralGoals)[event.id];
    if (event.stage == 1) return goals.first(play) && play.difficulty >= Difficulty::NORMAL;

    const int margin = static_cast<int>(play.difficulty) -
                       static_cast<int>(event.stage == 2 ? Difficulty::HARD : Difficulty::OVERLOAD);
    return (goals.later(play) && margin >= 0) || (goals.great(play) && margin >= -1);
}

}  // namespace vf
