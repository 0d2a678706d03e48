#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/bullets/bullet_type.h"
#include "platform/render/draw_list.h"

namespace vf {

struct Bullet {
    Vec2 position{0};
    /// A unit vector, so that moving and drawing need no trigonometry.
    Vec2 heading{1, 0};
    float speed = 0;
    /// Degrees a second.
    float angularSpeed = 0;
    PackedColor color = 0;
    /// The removal mark: it touches nothing more, and is gone after the next update.
    bool destroyed = false;

    /// `turn` is the `Direction` of the angle to turn by.
    void Turn(Vec2 turn) {
        heading = {heading.x * turn.x - heading.y * turn.y, heading.x * turn.y + heading.y * turn.x};
    }
};

/// The live bullets of one type, oldest first, in one array.
class BulletSet {
public:
    /// Changes the live bullets at the start of an update that covers so many seconds.
    using Modifier = std::function<void(std::span<Bullet>, float seconds)>;
    enum class Repeat { Once, Always };

    /// Far beyond any pattern; it only stops bullets that multiply from filling the memory.
    static constexpr size_t kCapacity = 100'000;

    explicit BulletSet(BulletType type) : type(std::move(type)) {}

    void Fire(Vec2 position, float degrees, float speed, float angularSpeed, Color color);
    /// Modifiers act in the order they were added.
    void AddModifier(Modifier modifier, Repeat repeat) { modifiers.emplace_back(std::move(modifier), repeat); }
    /// A bullet's `color` for the given tint.
    PackedColor Paint(Color tint) const { return Pack(type.color * tint); }

    /// Runs the modifiers, moves the bullets, and drops those that are destroyed or have left `bounds`.
    void Update(float seconds, const Rect& bounds);
    void Draw(DrawList& list) const;

    std::span<Bullet> Bullets() { return bullets; }

    const BulletType type;

private:
    std::vector<Bullet> bullets;
    std::vector<std::pair<Modifier, Repeat>> modifiers;
};

}  // namespace vf
