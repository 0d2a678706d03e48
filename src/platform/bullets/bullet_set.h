#pragma once

#include <optional>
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
    /// What the next update does to the bullets that are alive then. However many changes are asked for, they add up to
    /// one of these, and so to one pass over the bullets.
    struct Change {
        bool operator==(const Change&) const = default;

        std::optional<float> speed;
        std::optional<PackedColor> color;
        float turn = 0;  ///< Degrees.
        bool destroy = false;
    };

    explicit BulletSet(BulletType type) : type(std::move(type)) {}

    void Fire(Vec2 position, float degrees, float speed, float angularSpeed, Color color);
    /// A bullet's `color` for the given tint.
    PackedColor Paint(Color tint) const { return Pack(type.color * tint); }

    /// Makes the pending change, moves the bullets, and drops those that are destroyed or have left `bounds`.
    void Update(float seconds, const Rect& bounds);
    void Draw(DrawList& list) const;

    std::span<Bullet> Bullets() { return bullets; }

    const BulletType type;
    Change pending;
    /// Degrees a second by which every bullet turns, besides its own angular speed.
    float steadyTurn = 0;

private:
    void Apply(const Change& change);

    std::vector<Bullet> bullets;
};

}  // namespace vf
