#pragma once

#include <optional>

namespace vf {

/// How the avatar is moving: at rest on its dock, following a finger, or gliding home.
struct PlayerMotion {
    static inline std::optional<int> moveId;  ///< The finger that steers.
    static inline bool docked = true;
    static inline bool movingToStart = false;  ///< Gliding home.
    static inline bool lastFrameMTS = false;   ///< It was gliding when this frame began.

    /// Ordinary bullets pass through the glide, and through the frame after it.
    static bool IsGliding() { return movingToStart || lastFrameMTS; }
};

}  // namespace vf
