#pragma once

#include <vector>

namespace vf {

/// How the player is faring in each lesson. Every failure allows one more hit on the next try.
struct LessonRecord {
    /// The lesson on dodging, which at first allows no hit at all.
    static constexpr int kDodging = 1;

    explicit LessonRecord(int lessonCount = 0) : tutorialLog(lessonCount), rewindThresholds(lessonCount, 2) {
        if (lessonCount > kDodging) rewindThresholds[kDodging] = 1;
    }

    bool Passes(int verse) const { return tutorialLog.at(verse) < rewindThresholds.at(verse); }

    void Fail(int verse) {
        tutorialPassed = false;
        ++rewindThresholds.at(verse);
        tutorialLog.at(verse) = 0;
    }

    /// The hits taken in each verse, and the number that fails it.
    std::vector<int> tutorialLog, rewindThresholds;
    /// The lesson on screen follows a verse that was passed.
    bool tutorialPassed = false;
};

}  // namespace vf
