#pragma once

#include <optional>

#include "core/state/play_enums.h"
#include "progress/save/song_record.h"
#include "progress/wardrobe/crown_event.h"

namespace vf {

/// What the crown events judge a passed play by.
struct CrownPlay {
    Difficulty difficulty = Difficulty::EASY;
    Grade grade = Grade::NONE;
    bool unscathed = false;  ///< No damage was taken while the boss had health.
    float overkill = 0;
    int verses = 0;
    std::optional<float> challenge;  ///< Its multiplier.
};

bool EarnsCrown(const CrownEvent& event, const CrownPlay& play);

}  // namespace vf
