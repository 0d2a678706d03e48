#pragma once

#include <optional>
#include <span>

#include "minigame/rules/lanes.h"
#include "platform/base/math.h"

namespace vf {

/// A platform that is solid only from above.
struct Ledge {
    float x = 0, top = 0, width = 0;
};

/// Running, jumping and falling in a side view. Units are scene units and seconds of music time.
struct PlatformerBody {
    static constexpr float kJumpSpeed = 7.5f;

    /// What happened in a step, for the sound and the animation.
    struct Events {
        bool jumped = false, landed = false;
    };

    Vec2 position{0};  ///< Of the feet.
    Vec2 momentum{0};
    float hurtTimer = 0;  ///< While it runs, the character rises as if the jump were held.
    std::optional<Ledge> ground;

    Events Step(const Lanes& lanes, std::span<const Ledge> ledges, float seconds);
    void Jump(float speed);
    /// Adds a horizontal speed, which is braked away whatever the lanes say.
    void Knockback(float speed);
    /// The height of whatever the character would land on, if there is anything.
    std::optional<float> FloorBelow(std::span<const Ledge> ledges) const;

private:
    void Run(int direction, float seconds);
    void Fall(bool actionHeld, float seconds);
    bool Land(std::span<const Ledge> ledges, float fromHeight);
    bool IsOver(const Ledge& ledge) const;

    int lastDirection = 0;
    float kick = 0, kickDirection = 1;  ///< What is left of a knockback, and its sign.
    bool jumpHeld = false;
};

}  // namespace vf
