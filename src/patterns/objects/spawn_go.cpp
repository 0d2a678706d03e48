/*
 * Moves a shown marker in a straight line and hides it once its centre leaves the bullets' bounds.
 * Show sets `active` and the renderer together, so a hidden marker also stands still. OnWake must
 * find the renderer before it calls Deactivate, which uses it.
 */
#include "patterns/objects/spawn_go.h"

#include "platform/bullets/danmaku_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void SpawnGO::Describe(Schema<SpawnGO>& s) {
    s.Field("active", &SpawnGO::active);
    s.Field("speed", &SpawnGO::speed);
    s.Field("angle", &SpawnGO::angle);
    s.Operation("Spawn", &SpawnGO::Spawn);
    s.Operation("Deactivate", &SpawnGO::Deactivate);
}

void SpawnGO::OnWake() {
    renderer = Owner().GetInChildren<SpriteRenderer>();
    Deactivate();
}

void SpawnGO::Show(bool shown) {
    active = shown;
    renderer->SetEnabled(shown);
}

void SpawnGO::OnUpdate() {
    if (!active) return;
    // At speed 4, a frame of 0.5 seconds moves it 2 units.
    const Vec2 position = Vec2(Owner().Position()) + Direction(angle) * (speed * Time::Delta());
    Owner().SetPosition(position);
    if (!DanmakuManager::Current()->bounds.Contains(position)) Deactivate();
}

}  // namespace vf
