#pragma once

#include <optional>

#include "platform/ui/control.h"

namespace vf {

/// Slides `content`, a child that hangs down from the view's top edge, up and down under a finger or the mouse wheel.
/// A `Mask` on the same object hides what lies outside, and fades the content out towards an edge beyond which more of
/// it lies.
class ScrollView final : public Control {
public:
    static void Describe(Schema<ScrollView>& s);

    /// How far down the content has been scrolled.
    float Offset() const { return offset; }
    void SetOffset(float value);

    Ref<Object> content;
    /// The content reaches to the right from the left edge instead, and needs a `length`.
    bool horizontal = false;
    /// The content's height. When 0, it reaches `padding` below its lowest active child's position.
    float length = 0, padding = 40;
    /// How far in from such an edge the content fades out, in the view's units.
    float fade = 0;

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool) override { finger.reset(); }
    void OnUpdate() override;
    float Range() const;
    /// Grows as a finger at `point` scrolls further.
    float Along(Vec2 point) const { return horizontal ? -point.x : point.y; }

    float offset = 0, velocity = 0;
    std::optional<float> finger;
};

}  // namespace vf
