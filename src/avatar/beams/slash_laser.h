#pragma once

#include "avatar/span_clock.h"
#include "platform/render/sprite_renderer.h"

namespace vf {

/// A pooled glow that sweeps across its target, widest in the middle.
class SlashLaser final : public Component {
public:
    static void Describe(Schema<SlashLaser>& s);

    /// Ignored while it is busy, which it stays for a second after the sweep. The angle is in degrees.
    void Slash(float slashDuration, float slashAngle);
    bool IsAnimating() const { return busy.IsRunning(); }

    Ref<Object> targetTransform;
    float thiccness = 0.5f;

private:
    void OnUpdate() override;
    void Draw(float progress);

    Ref<SpriteRenderer> glow;
    Frames glowSprites;
    /// How far the glow travels, in world units.
    float length = 1;
    float spriteAnimDelay = 0.1f;

    SpanClock sweep, busy;
    float angle = 0;
    float spriteTimer = 0;
};

}  // namespace vf
