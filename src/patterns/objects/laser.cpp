/*
 * Runs a beam that waits as a thin line and is widened, narrowed and turned by routines timed in
 * beats. Widen sets `activated` and Narrow clears it, and each changes the width only while the
 * flag is its own, so the later call wins when they overlap. The collider goes on at the end of a
 * widening and off at the start of a narrowing. OnUpdate animates the picture, follows the object
 * that the laser sits on, and frees the laser when that is a bullet that has ended.
 */
#include "patterns/objects/laser.h"

#include "core/state/game_state.h"
#include "patterns/objects/bullet_go.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The x scale of the harmless line.
constexpr float kLineWidth = 0.03f;
/// The beam before scaling.
constexpr Vec2 kLongSize{1.5f, 11}, kShortSize{0.4f, 4};

}  // namespace

void Laser::Describe(Schema<Laser>& s) {
    s.Field("sprites", &Laser::sprites);
    s.Field("shortySprites", &Laser::shortySprites);
    s.Field("voidSprites", &Laser::voidSprites);
    s.Field("maxLaserUpdateTime", &Laser::maxLaserUpdateTime);
    s.Field("active", &Laser::active);
    s.Field("damageable", &Laser::damageable);
    s.Field("currentAngle", &Laser::currentAngle);
    s.Field("activated", &Laser::activated);
    s.Field("voidLaser", &Laser::voidLaser);
    s.Field("targetAngle", &Laser::targetAngle);
    s.Field("targetWidth", &Laser::targetWidth);
    s.Field("shortieLength", &Laser::shortieLength);
    s.Field("Reference", &Laser::Reference);
    s.Operation("Spawn", &Laser::Spawn);
    s.Operation("setShortieLength", &Laser::setShortieLength);
    s.Operation("Activate", &Laser::Activate);
    s.Operation("Deactivate", &Laser::Deactivate);
    s.Operation("FastDeactivate", &Laser::FastDeactivate);
    s.Operation("Modify", &Laser::Modify);
}

void Laser::OnWake() {
    renderer = Get<SpriteRenderer>();
    boxCollider = Get<BoxCollider>();
    FastDeactivate(true);
}

void Laser::Spawn() {
    // What was under way when it was last freed must not act on its new use.
    StopAllRoutines();
    active = true;
    renderer->SetEnabled(!GameState::IsChallenge("MuscleMemory"));
    renderer->SetAlpha(GameState::BulletFade);
}

void Laser::setShortieLength(float newLength) {
    shortieLength = newLength;
    // The y scale stretches a short beam: a length of 2 makes its 4 units 8. A long one keeps its
    // 11 units at scale 1.
    Owner().SetLocalScale({Owner().LocalScale().x, newLength == 0 ? 1 : newLength});
    boxCollider->size = renderer->size = newLength == 0 ? kLongSize : kShortSize;
    // Half the size downwards puts the top edge of the box on the object's position, 5.5 for a
    // long beam.
    boxCollider->offset = {0, -boxCollider->size.y / 2};
    // The choice of frames depends on the length, so the old picture may be from the wrong set.
    ShowRandomFrame();
}

void Laser::FastDeactivate(bool inactive) {
    SetWidth(kLineWidth);
    SetDamageable(false);
    activated = false;
    if (!inactive) return;
    active = false;
    renderer->SetEnabled(false);
    Reference = nullptr;
}

void Laser::OnUpdate() {
    if (!active) return;
    renderer->SetAlpha(GameState::BulletFade);
    laserUpdateTime -= Time::Delta();
    // With the default of 0.03 s and 60 frames a second, the picture changes on every second
    // frame.
    if (laserUpdateTime <= 0) ShowRandomFrame();

    if (!Reference) return;
    Owner().SetPosition(Vec2(Reference->Position()));
    // An object that is no bullet is followed without this end.
    if (const auto bullet = Reference->Get<BulletGO>(); bullet && !bullet->active) {
        FastDeactivate(true);
        // Laser events reach freed lasers too, and one switched on here would hurt unseen where its bullet left.
        Owner().name = kFreeName;
    }
}

void Laser::OnContactStay(Collider& other) {
    if (damageable) hazard.Touch(other.Tag(), voidLaser);
}

// Two beats at 2 beats a second last one second, and after half of it the share is 0.5 * 2 / 2 =
// 0.5. The tempo is read anew in each frame. The last share falls short of 1, and a time of 0
// gives no step at all, so callers set the final value themselves.
Routine Laser::OverBeats(float time, std::function<bool(float)> step) {
    // Summed in single precision, sixty frames of 1/60 s come to less than a second, and the end would wait a frame.
    for (double seconds = 0; seconds < time / GameState::CurrentBPS; seconds += Time::Delta()) {
        co_await Until([] { return !GameState::paused; });
        if (!step(Clamp01(static_cast<float>(seconds) * GameState::CurrentBPS / time))) break;
        co_await NextFrame();
    }
}

Routine Laser::Widen(float time) {
    activated = true;
    // It starts from the present width, so a beam caught halfway through a narrowing does not
    // jump.
    const auto widen = [this, from = Owner().LocalScale().x](float share) {
        if (activated) SetWidth(Lerp(from, targetWidth, share));
        return true;
    };
    co_await OverBeats(time, widen);
    // A narrowing may have begun meanwhile; going on would leave a beam that was switched off wide
    // and harmful.
    if (!activated) co_return;
    SetWidth(targetWidth);
    SetDamageable(true);
}

Routine Laser::Narrow(float time, bool inactive) {
    activated = false;
    SetDamageable(false);
    const auto narrow = [this, from = Owner().LocalScale().x](float share) {
        if (!activated) SetWidth(Lerp(from, kLineWidth, share));
        return true;
    };
    co_await OverBeats(time, narrow);
    // Skipped if the beam was switched on again during the narrowing.
    if (!activated) FastDeactivate(inactive);
}

Routine Laser::Turn(float time) {
    // From 350 to 10 the difference is -340, so the target becomes 370 and the beam turns 20
    // degrees forwards. Adding one turn is enough only for angles less than two turns apart.
    if (time != 0 && std::abs(targetAngle - currentAngle) > 180) targetAngle += targetAngle > currentAngle ? -360 : 360;
    const auto turn = [this](float share) {
        if (active) Owner().SetRotation(Lerp(currentAngle, targetAngle, share));
        return active;
    };
    co_await OverBeats(time, turn);
    Owner().SetRotation(targetAngle);
    // Brings the angle back to between 0 and 360, 370 to 10, so that the next turn compares like
    // with like.
    currentAngle = targetAngle + (targetAngle < 0 ? 360 : targetAngle >= 360 ? -360 : 0);
}

// Only x changes, so the length set by setShortieLength survives.
void Laser::SetWidth(float width) { Owner().SetLocalScale({width, Owner().LocalScale().y}); }

void Laser::SetDamageable(bool on) {
    damageable = on;
    boxCollider->SetEnabled(on);
}

void Laser::ShowRandomFrame() {
    laserUpdateTime = maxLaserUpdateTime;
    // Void frames take precedence over the length.
    renderer->sprite = Random::Pick(voidLaser ? voidSprites : shortieLength == 0 ? sprites : shortySprites);
}

}  // namespace vf
