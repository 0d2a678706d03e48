#pragma once

#include "platform/base/math.h"
#include "platform/scene/drawable.h"

namespace vf {

/// An area that takes the fingers which come down on it, so that nothing beneath does. By itself, as "Blocker" in a
/// scene, that is all it does. A control follows one finger at a time; the game still sees it in `Input::Touches`.
class Control : public Drawable {
public:
    static void Describe(Schema<Control>& s);
    Control() : Drawable(Role::Control) {}

    /// In its object's space: a box of `size`, or when that is zero the area of the picture on its object.
    Rect Area() const;
    /// From canvas pixels to its object's space.
    Affine FromScreen() const;

    /// False for a point of its area where its picture is fainter than `minAlpha`.
    bool IsSolidAt(Vec2 point) const;

    // Points are in its object's space.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `inside` is false too when the touch was cancelled or taken over.
    virtual void OnRelease(bool /*inside*/) {}

    Vec2 size{0}, pivot{0.5f};
    float minAlpha = 0;
    /// A control that is not interactable still blocks.
    bool interactable = true;
};

}  // namespace vf
