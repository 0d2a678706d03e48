#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace vf {

class DrawList;

/// A component that shows something while it is enabled. Under a `Canvas` renderers are drawn in tree order;
/// elsewhere by rising `order`, then from far (large z) to near, then in tree order.
class Renderer : public Drawable {
public:
    static void Describe(Schema<Renderer>& s);
    Renderer() : Drawable(Role::Renderer) {}

    /// Adds its triangles, placed by `Owner().ToWorld()`. Not called while `color` is transparent, and not on every
    /// frame when there is no window, so it must change nothing that the game can see.
    virtual void Draw(DrawList& list) = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    int order = 0;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    Material material;
};

/// Fades everything on and below its object, and can make the controls there ignore touches.
class Group final : public Drawable {
public:
    static void Describe(Schema<Group>& s);
    Group() : Drawable(Role::Group) {}

    float Opacity() const override { return alpha; }

    float alpha = 1;
    /// When false, or when `alpha` is 0, touches pass through.
    bool touchable = true;
};

/// Confines the drawing and the touches of its object's descendants to a box, or to a sprite's opaque part.
class Mask final : public Drawable {
public:
    static void Describe(Schema<Mask>& s);
    Mask() : Drawable(Role::Mask) {}

    Rect Area() const;

    /// Zero means the sprite's own size in world units.
    Vec2 size{0}, pivot{0.5f};
    Sprite sprite;
    /// How far in from each edge of its box the drawing fades out, in its object's units: left, bottom, right, top.
    Vec4 fade{0};
};

/// The root of a piece of UI, below which lengths are canvas pixels: it scales its object by 1/100 when it wakes.
/// It is drawn over every camera, by rising `order`, with its object at the middle of the screen. With `inWorld` the
/// cameras draw it instead, as one renderer of that order.
class Canvas final : public Drawable {
public:
    static void Describe(Schema<Canvas>& s);
    Canvas() : Drawable(Role::Canvas) {}

    int order = 0;
    bool inWorld = false;

private:
    int Order() const override { return -1000; }
    void OnWake() override;
};

}  // namespace vf
