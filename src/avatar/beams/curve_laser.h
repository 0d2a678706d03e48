#pragma once

#include <optional>

#include "avatar/span_clock.h"
#include "platform/render/line_renderer.h"

namespace vf {

/// A pooled beam that bows from one object to another and follows both, with a bright pulse running along it.
class CurveLaser final : public Component {
public:
    static void Describe(Schema<CurveLaser>& s);

    /// Ignored while it is firing. `laserOffset` is the bow, in hundredths of a unit.
    void Fire(float duration, float laserOffset, bool preheat);
    bool IsAnimating() const { return life.IsRunning(); }

    Ref<Object> startTransform, endTransform;
    /// A fixed end to use instead.
    std::optional<Vec2> endPosOverride;
    /// Its full width, in world units.
    float maxSize = 1;
    float opacity = 1;
    /// Drawn with the sprites of a strengthened hit.
    bool charged = false;

private:
    void OnUpdate() override;
    /// Returns the factor on this frame's bow.
    float Flicker();
    void Draw(float progress);
    void Stop();

    Ref<LineRenderer> curve, pulse;
    /// Equally many of each, to flicker between.
    Frames normalSprites, chargeSprites, pulseSprites;
    /// Left undrawn at each end, in widths.
    float tipLength = 1;
    /// How many times the pulse could run the beam in its life, and its half length as a share of the beam, per width.
    float pulseSpeed = 2, pulseLength = 0.4f;
    /// Shares of its life.
    float fadeOutRatio = 0.4f, laserGrowRatio = 0.2f;
    float spriteAnimDelay = 0.1f;
    float laserJitteriness = 0;

    SpanClock life;
    float bow = 0, spriteTimer = 0;
    int laserSprite = 0, pulseSprite = 0;
};

}  // namespace vf
