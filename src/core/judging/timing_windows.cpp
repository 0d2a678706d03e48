/*
 * Turns a note's distance from its time into a judgment, using windows that depend on the outfit's
 * TEC rank, the challenge and the music rate. InForce takes a snapshot of those three,
 * GetTimingWindow derives a width in milliseconds from it, and the judgment methods compare the
 * distance with that width.
 */
#include "core/judging/timing_windows.h"

#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using enum Judgment;

/// Milliseconds at TEC rank D, and what each rank above it adds.
struct Window {
    float base, perRank;
    // Rank 3 gives S_RADIANT 48 + 12 * 2 = 72 ms, while a mine narrows to 120 - 24 = 96 ms. Ranks
    // below 1 count as 1 here.
    float At(int tecRank) const { return base + perRank * static_cast<float>(std::max(tecRank - 1, 0)); }
};
constexpr Window kSRadiant{48, 12}, kRadiant{112, 8}, kSpark{172, 4}, kMine{120, -12};
constexpr float kMashWindow = 220;

float Milliseconds(float dev) { return std::abs(dev) * 1000; }

Judgment OutOfWindow(float dev) { return dev > 0 && Milliseconds(dev) <= kMashWindow ? MASH : MISS; }

}  // namespace

TimingWindows TimingWindows::InForce() {
    return {.tecRank = static_cast<int>(GameState::IsAngelMode() ? OutfitRank::SS : Wardrobe::Outfit().TEC()),
            .challengeFactor = GameState::IsChallenge("Imprecision")    ? 0.5f
                               : GameState::IsChallenge("Imperfection") ? 0.25f
                                                                        : 1,
            .musicRate = GameState::MusicRate};
}

float TimingWindows::GetTimingWindow(Judgment judge, Looseness looseness) const {
    if (judge == MINE) return kMine.At(tecRank) / musicRate;
    // Below rank 1 the grades share one width, so GetNoteJudgment finds S_RADIANT or nothing.
    if (tecRank < 1) return kSRadiant.base * challengeFactor;

    const auto width = [this](Window window) { return challengeFactor * window.At(tecRank); };
    if (looseness != Looseness::Normal) return musicRate * width(looseness == Looseness::Loose ? kSpark : kSRadiant);
    switch (judge) {
        case S_RADIANT: return width(kSRadiant);
        case RADIANT: return width(kRadiant);
        case SPARK: return width(kSpark);
        case OK: return width(kRadiant) * musicRate;
        default: return 0;
    }
}

Judgment TimingWindows::GetNoteJudgment(float dev) const {
    // Narrowest first, so the first match is the best grade: at rank 1 without a challenge, 100 ms
    // fails 48 and passes 112, giving RADIANT.
    for (const Judgment grade : {S_RADIANT, RADIANT, SPARK})
        if (Milliseconds(dev) <= GetTimingWindow(grade)) return grade;
    return OutOfWindow(dev);
}

Judgment TimingWindows::GetOKJudgment(float dev, Looseness looseness) const {
    return Milliseconds(dev) <= GetTimingWindow(OK, looseness) ? OK : OutOfWindow(dev);
}

Judgment TimingWindows::GetMineJudgment(float dev) const {
    return Milliseconds(dev) <= GetTimingWindow(MINE) ? MINE : OK;
}

}  // namespace vf
