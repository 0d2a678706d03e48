#pragma once

#include "patterns/objects/hazard.h"
#include "platform/scene/component.h"

namespace vf {

class CircleCollider;
class SpriteRenderer;
struct BulletKind;

/// A bullet that is an object of its own: it can stop on a point, be re-aimed, faded and followed by a laser. It stays
/// in play when it hits.
class BulletGO final : public Component {
public:
    static void Describe(Schema<BulletGO>& s);

    /// Takes on a kind's look, reach and flags.
    void Become(const BulletKind& kind);
    void Spawn();
    void Deactivate();
    /// Below 1 it is a harmless hint of itself.
    void SetFade(float newFade);
    /// It stops on the point as soon as it reaches or passes either of its coordinates.
    void LockOn(Vec2 point);

    bool active = false;
    /// Units a second, and degrees.
    float speed = 0, angle = 0;
    /// For this many seconds after its spawn it may be outside the field.
    float spawnProtection = 0;
    /// Its picture, drawn pointing to the right, turns to its heading. A spawn clears this.
    bool rotates = false;

private:
    /// After the engine that launches it.
    int Order() const override { return 200; }
    void OnWake() override;
    void OnUpdate() override;
    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override;
    void Move();
    void Tint();
    bool HasLeftTheField() const;

    Ref<SpriteRenderer> renderer;
    Ref<CircleCollider> collider;
    bool disableCollider = false, useImages = false, voidBullet = false;

    bool lockType = false;
    Vec2 targetPos{0};
    float spawnTime = 0, faded = 1;
    Hazard hazard;
};

}  // namespace vf
