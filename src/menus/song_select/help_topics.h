#pragma once

#include "platform/base/math.h"

namespace vf {

enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

/// A help bubble, which has its `corner` at `position` and points from there at what it explains.
struct HelpTopic {
    Vec2 position, size;
    Corner corner;
    int textIndex;
    /// Adds the levels of the stage outfits below the text.
    bool styleUnlock = false;
};

namespace help {

inline constexpr HelpTopic kWheel{{95, 180}, {303, 77}, Corner::TopRight, 0};
inline constexpr HelpTopic kDifficulty{{-100, -50}, {303, 170}, Corner::TopLeft, 1};
inline constexpr HelpTopic kLeaderboard{{215, -245}, {303, 40}, Corner::BottomRight, 3};
inline constexpr HelpTopic kFolder{{-120, 120}, {303, 55}, Corner::TopLeft, 4};
inline constexpr HelpTopic kWardrobe{{-85, -358}, {303, 87}, Corner::BottomLeft, 5};
inline constexpr HelpTopic kStory{{-220, -420}, {303, 70}, Corner::BottomLeft, 6};
inline constexpr HelpTopic kOptions{{-210, 420}, {303, 55}, Corner::TopLeft, 7};
inline constexpr HelpTopic kModes{{89, -118}, {303, 200}, Corner::BottomRight, 9};
inline constexpr HelpTopic kStats{{-16, -255}, {240, 130}, Corner::BottomRight, 10};
inline constexpr HelpTopic kTitle{{0, 396}, {260, 70}, Corner::TopRight, 11};
inline constexpr HelpTopic kRefusedPayment{{220, -420}, {303, 40}, Corner::BottomRight, 13};
inline constexpr HelpTopic kClosedWardrobe{{-85, -358}, {303, 87}, Corner::BottomLeft, 14, true};
inline constexpr HelpTopic kAngel{{-178, -114}, {303, 130}, Corner::TopLeft, 15};

}  // namespace help
}  // namespace vf
