/*
 * Holds the bullet sets, sorted by drawn height, and passes each update and draw on to them.
 * Ownership is shared with whoever asked for a set, and the reference count tells when that caller
 * has let go.
 */
#include "platform/bullets/danmaku_manager.h"

#include <algorithm>
#include <functional>

#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void DanmakuManager::Describe(Schema<DanmakuManager>& s) {
    s.Base<Renderer>();
    s.Field("bounds", &DanmakuManager::bounds);
    s.Field("paused", &DanmakuManager::paused);
    s.Property("bulletCount", &DanmakuManager::BulletCount);
    s.Property("bulletPositions", &DanmakuManager::BulletPositions);
}

std::shared_ptr<BulletSet> DanmakuManager::CreateSet(const BulletType& type) {
    const auto thickness = [](const auto& set) { return set->type.Size().y; };
    // The list runs from tall to short, hence std::greater. A new set goes behind those of equal
    // height: with 3, 2, 2, 1 a new 2 lands just before the 1.
    const auto place = std::ranges::upper_bound(sets, type.Size().y, std::greater(), thickness);
    return *sets.insert(place, std::make_shared<BulletSet>(type));
}

int DanmakuManager::BulletCount() const {
    size_t count = 0;
    for (const auto& set : sets) count += set->Bullets().size();
    return static_cast<int>(count);
}

std::vector<Vec2> DanmakuManager::BulletPositions() const {
    std::vector<Vec2> positions;
    for (const auto& set : sets)
        for (const Bullet& bullet : set->Bullets()) positions.push_back(bullet.position);
    return positions;
}

void DanmakuManager::OnUpdate() {
    // A count of 1 means that only this list still holds the set, so it goes, along with its
    // remaining bullets. This happens even while paused.
    std::erase_if(sets, [](const auto& set) { return set.use_count() == 1; });
    if (!paused) Advance(Time::Delta());
}

// Does not look at paused itself, so a direct call moves the bullets regardless.
void DanmakuManager::Advance(float seconds) {
    for (const auto& set : sets) set->Update(seconds, bounds);
}

void DanmakuManager::Draw(DrawList& list) {
    for (const auto& set : sets) set->Draw(list);
}

}  // namespace vf
