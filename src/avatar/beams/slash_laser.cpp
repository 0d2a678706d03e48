#include "avatar/beams/slash_laser.h"

#include <cmath>

#include "core/state/game_state.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kRestSeconds = 1;
constexpr float kShortestShare = 0.1f;

}  // namespace

void SlashLaser::Describe(Schema<SlashLaser>& s) {
    s.Field("glow", &SlashLaser::glow);
    s.Field("glowSprites", &SlashLaser::glowSprites);
    s.Field("length", &SlashLaser::length);
    s.Field("spriteAnimDelay", &SlashLaser::spriteAnimDelay);
    s.Field("targetTransform", &SlashLaser::targetTransform);
    s.Field("thiccness", &SlashLaser::thiccness);
    s.Field("angle", &SlashLaser::angle);
    s.Property("animating", &SlashLaser::IsAnimating);
    s.Operation("Slash", &SlashLaser::Slash);
}

void SlashLaser::Slash(float slashDuration, float slashAngle) {
    if (IsAnimating()) return;
    angle = slashAngle;
    sweep.Start(slashDuration);
    busy.Start(slashDuration + kRestSeconds);
    Owner().SetPosition(Vec2(targetTransform->Position()));
    glow->Owner().SetLocalRotation(angle);
    Draw(0);
}

void SlashLaser::OnUpdate() {
    if (!IsAnimating() || (GameState::paused && sweep.IsRunning())) return;
    sweep.Advance(Time::Delta());
    busy.Advance(Time::Delta());
    Draw(sweep.Progress());
}

void SlashLaser::Draw(float progress) {
    glow->SetEnabled(sweep.IsRunning());
    if (!sweep.IsRunning()) return;
    spriteTimer += Time::Delta();
    if (spriteTimer >= spriteAnimDelay) {
        spriteTimer = 0;
        glow->sprite = Random::Pick(glowSprites);
    }
    glow->Owner().SetLocalPosition(Direction(angle) * (length * (progress - 0.5f)));
    glow->Owner().SetLocalScale(Vec2(Lerp(kShortestShare, 1.f, std::sin(kPi * progress)), 1) * thiccness);
}

}  // namespace vf
