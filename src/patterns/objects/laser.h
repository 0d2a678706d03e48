#pragma once

#include <functional>

#include "patterns/objects/hazard.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class BoxCollider;
class SpriteRenderer;

/// A boss's beam, which reaches down its own y axis. It is placed as a harmless line, and hurts once it has been
/// switched on and has widened. Times are in beats, and follow the tempo.
class Laser final : public Component {
public:
    /// The name of a laser that no event reaches.
    static constexpr const char* kFreeName = "Laser(Clone)";

    static void Describe(Schema<Laser>& s);

    void Spawn();
    /// 0 makes it a long laser; anything else is the length scale of a short one.
    void setShortieLength(float newLength);
    void Activate(float time) { Start(Widen(time)); }
    /// With `inactive` it goes back to its pool; without, it stays as a line.
    void Deactivate(float time, bool inactive) { Start(Narrow(time, inactive)); }
    void FastDeactivate(bool inactive);
    /// Turns it to `targetAngle`, the short way round.
    void Modify(float time) { Start(Turn(time)); }

    bool active = false, damageable = false, voidLaser = false;
    /// Its x scale when it is on.
    float targetWidth = 1;
    float currentAngle = 90, targetAngle = 90;
    /// What it sits on, if anything. It ends with an object bullet.
    Ref<Object> Reference;

private:
    /// After the bullets that it may follow.
    int Order() const override { return 300; }
    void OnWake() override;
    void OnUpdate() override;
    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override;

    Routine Widen(float time);
    Routine Narrow(float time, bool inactive);
    Routine Turn(float time);
    /// Gives `step` the share of `time` that has passed, in each frame that is played, until it returns false.
    static Routine OverBeats(float time, std::function<bool(float)> step);
    void SetWidth(float width);
    void SetDamageable(bool on);
    void ShowRandomFrame();

    Ref<SpriteRenderer> renderer;
    Ref<BoxCollider> boxCollider;
    Frames sprites, shortySprites, voidSprites;

    /// Switched on, and not being switched off. It decides between a widening and a narrowing that overlap.
    bool activated = false;
    float shortieLength = 0;
    float maxLaserUpdateTime = 0.03f, laserUpdateTime = 0;
    Hazard hazard;
};

}  // namespace vf
