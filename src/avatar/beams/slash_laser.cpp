#include "avatar/beams/slash_laser.h"

#include <cmath>

#include "avatar/animate.h"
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
    s.Property("animating", &SlashLaser::IsAnimating);
}

void SlashLaser::Slash(float slashDuration, float slashAngle) {
    if (!IsAnimating()) slashing = Start(Run(slashDuration, slashAngle));
}

Routine SlashLaser::Run(float duration, float angle) {
    Owner().SetPosition(Vec2(targetTransform->Position()));
    glow->Owner().SetActive(true);
    glow->Owner().SetLocalRotation(angle);
    co_await AnimateInPlay(duration, [this, angle](float progress) { Draw(progress, angle); });
    glow->Owner().SetActive(false);
    co_await Seconds(kRestSeconds);
}

void SlashLaser::Draw(float progress, float angle) {
    spriteTimer += Time::Delta();
    if (spriteTimer >= spriteAnimDelay && !GameState::paused) {
        spriteTimer = 0;
        glow->sprite = Random::Pick(glowSprites);
    }
    glow->Owner().SetLocalPosition(Direction(angle) * (length * (progress - 0.5f)));
    glow->Owner().SetLocalScale(Vec2(Lerp(kShortestShare, 1.f, std::sin(kPi * progress)), 1) * thiccness);
}

}  // namespace vf
