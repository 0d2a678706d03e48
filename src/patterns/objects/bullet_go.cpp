/*
 * Flies one bullet that is a scene object. Become gives it a look and a reach, Spawn switches it
 * on, and OnUpdate then tints, moves and turns it until it leaves the field. Become has to come
 * before Spawn, which reads the flags that it sets. Spawn clears the lock, the rotation and the
 * spawn protection, so those are set after it; speed and angle it leaves alone.
 */
#include "patterns/objects/bullet_go.h"

#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/engine/arsenal.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// A bullet of a larger radius stays in play until all of it has left the field.
constexpr float kLargeRadius = 1;

// From 2 to 5 with the goal at 4, the product is -2 * 1, so the goal was passed. Landing exactly
// on it gives 0 and counts too. A start on the goal does not count, or a bullet flying level with
// its target would stop at once.
bool Reaches(float from, float to, float goal) { return from != goal && (from - goal) * (to - goal) <= 0; }

}  // namespace

void BulletGO::Describe(Schema<BulletGO>& s) {
    s.Field("active", &BulletGO::active);
    s.Field("speed", &BulletGO::speed);
    s.Field("angle", &BulletGO::angle);
    s.Field("faded", &BulletGO::faded);
    s.Field("lockType", &BulletGO::lockType);
    s.Field("targetPos", &BulletGO::targetPos);
    s.Field("rotates", &BulletGO::rotates);
    s.Field("spawnProtection", &BulletGO::spawnProtection);
    s.Field("disableCollider", &BulletGO::disableCollider);
    s.Field("useImages", &BulletGO::useImages);
    s.Field("voidBullet", &BulletGO::voidBullet);
    s.Operation("Spawn", &BulletGO::Spawn);
    s.Operation("Deactivate", &BulletGO::Deactivate);
    s.Operation("SetFade", &BulletGO::SetFade);
}

void BulletGO::OnWake() {
    renderer = Get<SpriteRenderer>();
    collider = Get<CircleCollider>();
    Deactivate();
}

void BulletGO::Become(const BulletKind& kind) {
    renderer->sprite = kind.sprite;
    // A fixed size keeps a screenshot as small as the picture that it replaces.
    renderer->size = kind.Size();
    renderer->color = kind.color;
    collider->radius = kind.radius * kind.scale;
    // A kind without a radius is only a picture: Spawn leaves its collider off.
    disableCollider = kind.radius <= 0;
    useImages = kind.useImages;
    voidBullet = kind.VoidBullet;
}

void BulletGO::Spawn() {
    active = true;
    lockType = rotates = false;
    Owner().SetRotation(0);
    spawnProtection = 0;
    spawnTime = Time::Now();
    collider->SetEnabled(!disableCollider);
    renderer->SetEnabled(!GameState::IsChallenge("MuscleMemory"));
    if (useImages && GameManager::imagesFadeSprite) renderer->sprite = GameManager::imagesFadeSprite;
    // Undoes a fade left over from the last use.
    SetFade(1);
}

void BulletGO::Deactivate() {
    active = false;
    renderer->SetEnabled(false);
    collider->SetEnabled(false);
}

void BulletGO::SetFade(float newFade) {
    faded = newFade;
    Tint();
}

void BulletGO::LockOn(Vec2 point) {
    lockType = true;
    targetPos = point;
}

// The shared fade and the bullet's own multiply: 0.5 and 0.4 show as 0.2. Contacts look at `faded`
// alone.
void BulletGO::Tint() { renderer->SetAlpha(GameState::BulletFade * faded); }

void BulletGO::OnUpdate() {
    if (!active || GameState::paused) return;
    Tint();
    Move();
    if (rotates) Owner().SetRotation(angle);
    // Without the test for 0, the frame of the spawn itself would count as protected.
    const bool isProtected = spawnProtection != 0 && Time::Now() - spawnTime <= spawnProtection;
    if (!isProtected && HasLeftTheField()) Deactivate();
}

void BulletGO::Move() {
    const Vec2 from = Owner().Position();
    Vec2 to = from + Direction(angle) * (speed * Time::Delta());
    // One coordinate is enough, as a slightly wrong heading might never meet both. Moving from (0,
    // 0) to (3, 1) with the target at (2, 5) passes x = 2, and the bullet is put on (2, 5).
    if (lockType && (from == targetPos || Reaches(from.x, to.x, targetPos.x) || Reaches(from.y, to.y, targetPos.y))) {
        to = targetPos;
        speed = 0;
        lockType = false;
    }
    Owner().SetPosition(to);
}

bool BulletGO::HasLeftTheField() const {
    const Rect field = DanmakuManager::Current()->bounds;
    // A radius of 1.5 lets the centre go 1.5 beyond the edge; with a radius of 1 the bullet ends
    // when its centre crosses it.
    const float margin = collider->radius > kLargeRadius ? collider->radius : 0;
    return !Rect{field.min - margin, field.max + margin}.Contains(Owner().Position());
}

void BulletGO::OnContactStay(Collider& other) {
    if (active && faded >= 1) hazard.Touch(other.Tag(), voidBullet);
}

}  // namespace vf
