#pragma once

namespace vf {

/// The part of the avatar's state that scoring depends on.
struct PlayerVitals {
    static constexpr int maxLife = 1000;
    static inline int life = maxLife;
    static inline bool verseDamage = false;  ///< Damage was taken in this verse.
};

}  // namespace vf
