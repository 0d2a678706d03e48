/*
 * Swings and spins an object about the pose it had when it started. Each update computes the pose
 * afresh from that rest pose and the unscaled time elapsed, so offsets do not pile up and a time
 * scale of 0 does not stop the movement.
 */
#include "platform/tween/idle_motion.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void IdleMotion::Describe(Schema<IdleMotion>& s) {
    s.Field("period", &IdleMotion::period);
    s.Field("phase", &IdleMotion::phase);
    s.Field("move", &IdleMotion::move);
    s.Field("turn", &IdleMotion::turn);
    s.Field("grow", &IdleMotion::grow);
    s.Field("fade", &IdleMotion::fade);
    s.Field("spin", &IdleMotion::spin);
}

void IdleMotion::OnStart() {
    // The renderer is looked up only for a fade, so the other movements do not need one.
    rest = {Owner().LocalPosition(), Owner().LocalScale(), Owner().LocalRotation(),
            fade != 0 ? Get<Renderer>()->color.a : 1};
}

void IdleMotion::OnUpdate() {
    elapsed += Time::UnscaledDelta();
    const float swing = std::sin((elapsed / period + phase) * 2 * kPi);
    if (move != Vec2(0)) Owner().SetLocalPosition(rest.position + move * swing);
    if (turn != 0 || spin != 0) Owner().SetLocalRotation(rest.rotation + turn * swing + spin * elapsed);
    if (grow != 0) Owner().SetLocalScale(rest.scale * (1 + grow * swing));
    // Alpha never rises above its rest value: with a fade of 0.4 it swings between 1 and 0.6 times
    // that value.
    if (fade != 0) Get<Renderer>()->SetAlpha(rest.alpha * (1 - fade * (1 + swing) / 2));
}

}  // namespace vf
