#pragma once

#include "platform/reflect/codec.h"

namespace vf {

/// The player's bond with the character of one song folder.
struct Folder {
    static void Describe(Schema<Folder>& s);

    int level = 1;
    int totalEXP = 0;
    bool joker = false;  ///< The Joker's folder stays at level 1.

    /// Returns the EXP beyond the cap, which is not kept.
    int gainEXP(int gainedEXP);
    /// The highest level for now: the fifth chapter raises it step by step.
    int EffectiveCap() const;
    /// How much of the current level is earned, from 0 to 1; 1 at the cap.
    float toNextLevel() const;
    /// Lowers a folder at or above `maxLevel` to the very start of that level.
    void capLevel(int maxLevel);
};

}  // namespace vf
