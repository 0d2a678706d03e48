#pragma once

#include <string_view>

#include "core/state/play_enums.h"

namespace vf {

/// All that decides how hard a hit note strikes the boss. Ranks run from 0 (F) to 7 (SS).
struct Striker {
    /// The outfit in use and the avatar, at this moment.
    static Striker Current();

    /// One of Hakuno's bursts is running, and with this ability it strengthens every fourth hit.
    bool IsBlasting() const { return characterBurst && outfitCharacter == "Hakuno" && ability == "Blaster"; }

    int hp = 1, atk = 1, spc = 1, tec = 1;
    std::string_view outfitCharacter, character, ability;
    bool angel = false, goldStar = false, characterBurst = false, docked = true;
    int life = 1000;
};

/// A hit before its judgment and the outfit's ranks are taken into account.
struct Strike {
    float base = 100, multiplier = 1, beamWidth = 1;
};

/// What the running character burst makes of a hit. `blasterCharged` marks the fourth of a blaster's.
Strike StrikeOf(const Striker& striker, bool blasterCharged);
float DamageOf(Strike strike, Judgment judge, const Striker& striker);
int ScoreOf(Judgment judge);

}  // namespace vf
