#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

/// Something that hurts or soon will: a disc swept from `at` along `reach`, which is zero for a bullet.
struct Danger {
    static void Describe(Schema<Danger>& s);

    Vec2 at{0}, reach{0};
    Vec2 velocity{0};  ///< World units a second.
    float radius = 0;
    bool hurts = true;  ///< False while a laser is only a warning.
};

/// A slash note that has yet to be hit.
struct SlashCue {
    static void Describe(Schema<SlashCue>& s);

    Vec2 at{0};
    float angle = 0, secondsLeft = 0;
};

/// Tells a journey which songs there are, and what a player sees of a battle.
class Lookout {
public:
    static void Describe(Schema<Lookout>& s);

    /// The bullets that are lower than `height`, and every laser, its warning line included.
    static std::vector<Danger> Dangers(float height);
    static std::vector<SlashCue> Slashes();
};

}  // namespace vf
