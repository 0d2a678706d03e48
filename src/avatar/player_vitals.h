#pragma once

namespace vf {

/// The avatar's life and the marks that hits leave on it. It outlasts the play scene, for the results to read.
struct PlayerVitals {
    static constexpr int maxLife = 1000;
    static inline int life = maxLife;
    static inline bool invincible = false;   ///< Ordinary bullets do no harm.
    static inline bool deathDefied = false;  ///< "Defiance" has been used in this battle.

    // Each verse starts with these cleared.
    static inline bool verseDamage = false;  ///< Damage was taken.
    static inline bool missDenied = false;   ///< "Denial" has forgiven its one miss.
    static inline bool jammed = false;       ///< Hit notes deal no damage.
};

}  // namespace vf
