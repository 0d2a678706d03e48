/*
 * Moves one character through a step: first sideways, then up or down, then onto any ledge it has
 * sunk through. `ground` holds a copy of the ledge stood on and links the parts: it picks the
 * grip, and it decides whether Step may start a jump or applies gravity. Land sets it; jumping or
 * running past the edge clears it.
 */
#include "minigame/rules/platformer_body.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

struct Grip {
    float accel, brake;
};

constexpr Grip kGroundGrip{15, 30}, kAirGrip{6, 12};
constexpr float kWidth = 0.35f;
constexpr float kMaxRun = 3.5f, kMaxFall = 10;
constexpr float kGravity = 20, kHeavyGravity = 25;
constexpr float kLeftBoostSpeed = 2;  // braking helps a run to the left up to this speed, one to the right only to turn

/// A speed that is braked past zero is cleared in the step after.
float Braked(float speed, float sign, float braking) { return sign * speed > 0 ? speed - sign * braking : 0; }

}  // namespace

PlatformerBody::Events PlatformerBody::Step(const Lanes& lanes, std::span<const Ledge> ledges, float seconds) {
    Events events;
    if (hurtTimer > 0) hurtTimer -= seconds;
    Run(lanes.Horizontal(), seconds);

    if (ground) {
        // `jumpHeld` changes only on the ground, so a button still held at landing after a jump
        // does not start another one. It must first be seen released in a grounded step.
        events.jumped = lanes.Action() && !jumpHeld;
        jumpHeld = lanes.Action();
        if (events.jumped) Jump(kJumpSpeed);
    } else {
        Fall(lanes.Action(), seconds);
    }
    const float fromHeight = position.y;
    position.y += momentum.y * seconds;
    events.landed = Land(ledges, fromHeight);
    if (ground && !IsOver(*ground)) ground.reset();
    return events;
}

void PlatformerBody::Jump(float speed) {
    momentum.y = speed;
    ground.reset();
}

void PlatformerBody::Knockback(float speed) {
    kick = speed;
    kickDirection = speed < 0 ? -1 : 1;
}

std::optional<float> PlatformerBody::FloorBelow(std::span<const Ledge> ledges) const {
    // The search below takes only ledges strictly under the feet, so it would pass over the one
    // stood on.
    if (ground) return ground->top;
    std::optional<float> floor;
    for (const Ledge& ledge : ledges)
        if (IsOver(ledge) && ledge.top < position.y) floor = std::max(floor.value_or(ledge.top), ledge.top);
    return floor;
}

void PlatformerBody::Run(int direction, float seconds) {
    const Grip grip = ground ? kGroundGrip : kAirGrip;
    const float braking = grip.brake * seconds;
    kick = Braked(kick, kickDirection, braking);

    float& speed = momentum.x;
    if (direction != 0) {
        lastDirection = direction;
        const auto sign = static_cast<float>(direction);
        speed += sign * grip.accel * seconds;
        // From rest on the ground, a run to the left gains 15 + 30 = 45 a second up to speed 2 and
        // 15 after that; one to the right gains 15 throughout.
        if (sign * speed < (direction < 0 ? kLeftBoostSpeed : 0)) speed += sign * braking;
        speed = std::clamp(speed, -kMaxRun, kMaxRun);
    } else {
        speed = Braked(speed, static_cast<float>(lastDirection), braking);
    }
    position.x += (speed + kick) * seconds;
}

void PlatformerBody::Fall(bool actionHeld, float seconds) {
    // The weaker gravity makes a held jump higher: from speed 7.5 it rises about 7.5² / 40 = 1.4
    // units, against 7.5² / 50 = 1.1 when let go at once.
    const bool floating = momentum.y > 0 && (actionHeld || hurtTimer > 0);
    momentum.y = std::max(momentum.y - (floating ? kGravity : kHeavyGravity) * seconds, -kMaxFall);
}

bool PlatformerBody::Land(std::span<const Ledge> ledges, float fromHeight) {
    const auto crossed = std::ranges::find_if(
        ledges, [&](const Ledge& ledge) { return IsOver(ledge) && fromHeight > ledge.top && position.y <= ledge.top; });
    if (crossed == ledges.end()) return false;
    ground = *crossed;
    position.y = crossed->top;
    momentum.y = 0;
    return true;
}

bool PlatformerBody::IsOver(const Ledge& ledge) const {
    return std::abs(position.x - ledge.x) <= (ledge.width + kWidth) / 2;
}

}  // namespace vf
