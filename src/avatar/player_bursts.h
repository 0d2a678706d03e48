#pragma once

#include <string>

#include "core/state/game_state.h"

namespace vf {

/// The bursts in hand and the one that is running. Every burst opens a short window in which nothing can hurt; most
/// outfits add a longer character burst. Lengths are in beats.
struct PlayerBursts {
    static constexpr float burstlength = 2;
    /// The length of a character burst that has none of its own.
    static constexpr float kUsualBurstBeats = 8;

    static inline int heldBursts = 0;
    static inline bool burst = false;  ///< The window is open.
    static inline bool characterBurst = false;
    static inline float burstbeat = -1;  ///< When the last burst was fired.
    static inline float charBurstlength = kUsualBurstBeats;
    static inline std::string burstCharacter;   ///< Who fired it.
    static inline bool graceAutoBurst = false;  ///< It fired by itself to rescue Grace, which halves it.

    static inline float accumulatedDamage = 0;  ///< Gathered for Sera's or Novi's explosion.
    static inline int noviCharge = 0;           ///< Perfect hits towards Novi's next burst.
    static inline int blasterCount = 0;         ///< Hits since Blaster's last strengthened one.

    static float CharacterBurstBeats() { return graceAutoBurst ? charBurstlength / 2 : charBurstlength; }
    static float BeatsSinceBurst() { return GameState::CurrentBeat - burstbeat; }
};

}  // namespace vf
