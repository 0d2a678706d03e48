#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/drawable.h"

namespace vf {

/// A view of the world centred on its object. It follows the object's rotation and scale too, so a scale of (-1, 1)
/// mirrors the picture.
class Camera final : public Drawable {
public:
    static void Describe(Schema<Camera>& s);
    Camera() : Drawable(Role::Camera) {}

    /// The live camera of the lowest `order`, or null.
    static Ref<Camera> Main();

    /// From the world to canvas pixels.
    Affine ToScreen() const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }

    /// Half the view's height, in world units.
    float halfHeight = 4.8f;
    /// In fractions of the canvas.
    Rect viewport{{0, 0}, {1, 1}};
    Color background = kBlack;
    int order = 0;

private:
    int Order() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Redraws the picture of the camera on its object through a shader, for as long as `IsVisible`.
class ScreenEffect : public Component {
public:
    static void Describe(Schema<ScreenEffect>& s);

    /// An effect at rest says no, which saves a pass over the whole screen.
    virtual bool IsVisible() const { return true; }

    Material material;
};

}  // namespace vf
