/*
 * Computes shared movements, some posed afresh from a phase on each call and others started once
 * as tweens.
 */
#include "minigame/actors/motions.h"

#include <cmath>

#include "minigame/stage/stage_clock.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace vf {

// OutBack overshoots its target, so the result dips below 0 before it settles.
float Bounce(float phase) { return 1 - Evaluate(Ease::OutBack, Repeat(phase, 1)); }

void Flinch(Object& object) {
    constexpr float kStrength = 0.5f, kSeconds = 0.3f;
    constexpr int kVibrations = 50;
    Tween(object).Shake(kStrength, AtRate(kSeconds), kVibrations);
}

void WorldPosZ(Object& object, float base) {
    const Vec2 at = object.LocalPosition();
    // With a base of -1, a y of 2 gives -0.998 and a y of -2 gives -1.002.
    object.SetLocalPosition(Vec3(at, base + 0.001f * at.y));
}

void Trot(Object& picture, float steps, float bouncesPerStep) {
    const float bounce = Bounce(steps * bouncesPerStep);
    picture.SetLocalRotation(5 * std::sin(2 * kStagePi * steps));
    picture.SetLocalPosition(Vec2(0, 0.05f * bounce + 0.2f * std::abs(std::sin(kStagePi * steps))));
    // The picture needs a parent, whose scale is overwritten here.
    picture.Parent()->SetLocalScale({1 + 0.1f * bounce, 1 - 0.09f * bounce});
}

void FlashWarning(Object& mark, Vec2 position) {
    mark.SetLocalPosition(position);
    mark.SetLocalScale(0);
    mark.Get<Renderer>()->SetAlpha(1);
    // One beat to grow, one to hold and one to fade.
    Tween(mark).Scale(1.2f, Beats(1)).Ease(Ease::OutExpo).Wait(Beats(1)).Alpha(0, Beats(1)).Ease(Ease::Linear);
}

}  // namespace vf
