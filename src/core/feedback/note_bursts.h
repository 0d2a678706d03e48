#pragma once

#include "core/chart/chart.h"
#include "core/feedback/flash.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class SpriteRenderer;

/// The burst of a hit note at a receptor, or the flame that travels along the bar while a hold is held.
class NoteBursts final : public Component {
public:
    static void Describe(Schema<NoteBursts>& s);

    /// `HoldStart` only readies the flame, which `MoveToPos` lights.
    void Display(NoteType type);
    /// Sends the flame from where it is to the local `x`.
    void MoveToPos(float x, float seconds);
    /// Puts a flame out with a burst, and without one.
    void BreakHold();
    void Deactivate();

    bool held = false;      ///< It is a flame.
    bool autoplay = false;  ///< One that follows no finger, and goes out when it arrives.

private:
    void OnUpdate() override;
    void Travel();
    const Frames& FramesFor(NoteType type) const;

    Ref<SpriteRenderer> burstSprite;
    Frames tap, slide, hold, holdEnd;

    const Frames* spriteSheet = &tap;
    float animationTime = 0;
    Flash flash{0.05f, 0.1f, 0.1f};
    float holdStartPos = 0, holdEndPos = 0, holdTime = 0, currentHoldTime = 0;
};

}  // namespace vf
