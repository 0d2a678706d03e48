#pragma once

#include <span>

#include "core/state/play_enums.h"
#include "progress/save/song_record.h"

namespace vf {

/// How one verse went.
struct VersePlay {
    int score = 0;
    float tp = 0, maxTP = 0;
    Star star = Star::NONE;
    float health = 0, maxHealth = 0;  ///< The boss's; below zero when it was emptied and hit again.
    bool died = false;                ///< The avatar fell in it.

    /// The share of the boss's health dealt beyond zero, down to -1 for a boss that is untouched or had no health.
    float Overflow() const { return maxHealth > 0 ? -health / maxHealth : -1; }
    float TPShare() const { return maxTP > 0 ? tp / maxTP : 0; }
    bool IsCleared() const { return !died && !(health > 0); }
};

/// The verses of a play added up.
struct Tally {
    int verses = 0, uncleared = 0;
    int goldStars = 0, silverStars = 0;
    float overkill = 0;  ///< The sum of the verses' overflows above zero.
    float overflow = 0;  ///< The sum of them all.
    float tp = 0;        ///< 0 to 1.
    int score = 0;

    int Stars() const { return goldStars + silverStars; }
    bool Passed() const { return verses > 0 && uncleared == 0; }
};

Tally TallyVerses(std::span<const VersePlay> verses);

/// `bestStars` has each verse's best of this play and all before. A boss with hidden verses has fewer `shownVerses`
/// than verses until they are reached, and those do not count against the grade.
Grade GradePlay(const Tally& tally, std::span<const Star> bestStars, int shownVerses);

}  // namespace vf
