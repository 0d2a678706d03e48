/*
 * Finds the bullets that touch a collider by looping over the current manager's sets at each fixed
 * update. A cheap distance test comes first, the exact shape test second, and a hit goes to
 * OnBulletContact.
 */
#include "platform/bullets/danmaku_collider.h"

#include "platform/bullets/danmaku_manager.h"
#include "platform/scene/describe.h"

namespace vf {

void DanmakuCollider::Describe(Schema<DanmakuCollider>& s) { s.Field("Collider", &DanmakuCollider::Collider); }

void DanmakuCollider::OnWake() {
    // A collider that is already set is kept.
    if (!Collider) Collider = Get<vf::Collider>();
}

void DanmakuCollider::OnFixedUpdate() {
    const Ref<DanmakuManager> manager = DanmakuManager::Current();
    if (!manager || manager->paused || !Collider->IsLive()) return;

    const CollisionShape shape = Collider->WorldShape();
    const Vec2 center = shape.Bounds().Center();
    for (const auto& set : manager->Sets()) {
        // The scale applies to the touching radius as well as to the picture.
        const float radius = set->type.radius * set->type.scale;
        if (radius <= 0) continue;
        // Nearly every bullet fails this one comparison, which keeps the branch predictable.
        const float reach = glm::length(shape.Bounds().Size()) / 2 + radius;
        // Handlers get the bullet itself and may mark it destroyed; it leaves the array only in
        // the set's Update, so this loop stays valid.
        for (Bullet& bullet : set->Bullets()) {
            const Vec2 away = bullet.position - center;
            // Comparing squares avoids a root: bounds of 6 by 8 and radius 1 give a reach of 6,
            // compared as 36.
            if (glm::dot(away, away) > reach * reach || bullet.destroyed) continue;
            if (shape.Overlaps(CollisionShape::Circle(bullet.position, radius)))
                OnBulletContact(bullet, set->type, Collider->Tag());
        }
    }
}

}  // namespace vf
