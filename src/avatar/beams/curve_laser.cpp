#include "avatar/beams/curve_laser.h"

#include <algorithm>

#include "avatar/beams/beam_curve.h"
#include "core/state/game_state.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kFirstWidthShare = 0.1f;

int AnotherOf(const Frames& sprites, int current) {
    const int count = static_cast<int>(sprites.size());
    return (current + Random::Int(1, count)) % count;
}

}  // namespace

void CurveLaser::Describe(Schema<CurveLaser>& s) {
    s.Field("curve", &CurveLaser::curve);
    s.Field("pulse", &CurveLaser::pulse);
    s.Field("normalSprites", &CurveLaser::normalSprites);
    s.Field("chargeSprites", &CurveLaser::chargeSprites);
    s.Field("pulseSprites", &CurveLaser::pulseSprites);
    s.Field("tipLength", &CurveLaser::tipLength);
    s.Field("pulseSpeed", &CurveLaser::pulseSpeed);
    s.Field("pulseLength", &CurveLaser::pulseLength);
    s.Field("fadeOutRatio", &CurveLaser::fadeOutRatio);
    s.Field("laserGrowRatio", &CurveLaser::laserGrowRatio);
    s.Field("spriteAnimDelay", &CurveLaser::spriteAnimDelay);
    s.Field("laserJitteriness", &CurveLaser::laserJitteriness);
    s.Field("startTransform", &CurveLaser::startTransform);
    s.Field("endTransform", &CurveLaser::endTransform);
    s.Field("endPosOverride", &CurveLaser::endPosOverride);
    s.Field("maxSize", &CurveLaser::maxSize);
    s.Field("opacity", &CurveLaser::opacity);
    s.Property("animating", &CurveLaser::IsAnimating);
    s.Operation("Fire", &CurveLaser::Fire);
}

void CurveLaser::Fire(float duration, float laserOffset, bool preheat) {
    if (IsAnimating()) return;
    bow = laserOffset / 100;
    pulse->SetAlpha(preheat ? 0 : 1);
    curve->SetEnabled(true);
    life.Start(duration);
    Draw(0);
}

void CurveLaser::OnUpdate() {
    if (!IsAnimating()) return;
    if (!GameState::paused) life.Advance(Time::Delta());
    Draw(life.Progress());
}

float CurveLaser::Flicker() {
    spriteTimer += Time::Delta();
    if (spriteTimer < spriteAnimDelay || GameState::paused) return 1;
    spriteTimer = 0;
    laserSprite = AnotherOf(normalSprites, laserSprite);
    pulseSprite = AnotherOf(pulseSprites, pulseSprite);
    return Random::Float(1 - laserJitteriness, 1 + laserJitteriness);
}

void CurveLaser::Draw(float progress) {
    if (!IsAnimating() || !startTransform || (!endTransform && !endPosOverride)) return Stop();
    const float size = maxSize * Lerp(kFirstWidthShare, 1.f, Clamp01(progress / laserGrowRatio));
    const Vec2 end = endPosOverride ? *endPosOverride : Vec2(endTransform->Position());
    const BeamCurve path(startTransform->Position(), end, bow * Flicker(), tipLength * size);

    path.TraceBody(curve->points);
    curve->sprite = (charged ? chargeSprites : normalSprites).at(laserSprite);
    curve->width = pulse->width = size;
    curve->SetAlpha(opacity * std::min(1.f, (1 - progress) / fadeOutRatio));

    const float place = progress * pulseSpeed, reach = pulseLength * size;
    path.Trace(Clamp01(place - reach), Clamp01(place + reach), pulse->points);
    pulse->sprite = pulseSprites.at(pulseSprite);
    pulse->SetEnabled(place <= 1);
}

void CurveLaser::Stop() {
    life.Stop();
    curve->SetEnabled(false);
    pulse->SetEnabled(false);
}

}  // namespace vf
