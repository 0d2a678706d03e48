/*
 * Keeps the bullets of one type in an array and moves, changes and draws them in bulk. Callers
 * write their wishes into pending; Update applies them once to the bullets alive at that time,
 * then moves the bullets and removes the finished ones. Draw only reads the result.
 */
#include "platform/bullets/bullet_set.h"

#include <utility>

namespace vf {

void BulletSet::Fire(Vec2 position, float degrees, float speed, float angularSpeed, Color color) {
    bullets.push_back({position, Direction(degrees), speed, angularSpeed, Paint(color)});
}

void BulletSet::Apply(const Change& change) {
    // Worked out once for the whole set; each bullet then needs only a few multiplications.
    const Vec2 turn = Direction(change.turn);
    for (Bullet& bullet : bullets) {
        bullet.Turn(turn);
        bullet.speed = change.speed.value_or(bullet.speed);
        bullet.color = change.color.value_or(bullet.color);
        bullet.destroyed |= change.destroy;
    }
}

void BulletSet::Update(float seconds, const Rect& bounds) {
    // The steady turn joins the pending one, so both cost one pass: 90 degrees a second over 0.02
    // seconds adds 1.8 degrees.
    pending.turn += steadyTurn * seconds;
    // The exchange resets pending, so a change takes effect once.
    if (pending != Change{}) Apply(std::exchange(pending, {}));

    for (Bullet& bullet : bullets) {
        // Turning comes before moving, so the bullet travels this step along its new heading.
        if (bullet.angularSpeed != 0) bullet.Turn(Direction(bullet.angularSpeed * seconds));
        bullet.position += bullet.heading * (bullet.speed * seconds);
    }
    // The bullets that stay keep their order, oldest first.
    std::erase_if(bullets,
                  [bounds](const Bullet& bullet) { return bullet.destroyed || !bounds.Contains(bullet.position); });
}

void BulletSet::Draw(DrawList& list) const {
    if (bullets.empty()) return;
    const Rect uv = DrawList::UvOf(type.sprite);
    const Vec2 half = type.Size() / 2.f;
    const bool rotates = type.rotates;

    Vertex* quad = list.AddQuads(DrawList::TextureOf(type.sprite), bullets.size());
    for (const Bullet bullet : bullets) {
        const Vec2 axis = rotates ? bullet.heading : Vec2(1, 0);
        // With axis (1, 0) and half (2, 1), rising is (2, 1) and falling (2, -1). The corners
        // below then run (-2, -1), (2, -1), (2, 1), (-2, 1) around the centre.
        const Vec2 across = axis * half.x, up = Vec2(-axis.y, axis.x) * half.y;
        const Vec2 rising = across + up, falling = across - up;
        *quad++ = {bullet.position - rising, uv.min, bullet.color};
        *quad++ = {bullet.position + falling, {uv.max.x, uv.min.y}, bullet.color};
        *quad++ = {bullet.position + rising, uv.max, bullet.color};
        *quad++ = {bullet.position - falling, {uv.min.x, uv.max.y}, bullet.color};
    }
}

}  // namespace vf
