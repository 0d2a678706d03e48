#pragma once

#include "platform/render/renderer.h"

namespace vf {

/// A sprite in the world, at its own size (its pixels over its pixels per unit) and on its own pivot.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& s);

    void Draw(DrawList& list) override;
    /// What it covers, in its object's space.
    virtual Rect Area() const;

    Sprite sprite;
    /// Stretches it to this size, in its object's units, unless zero.
    Vec2 size{0};
    bool flipX = false, flipY = false;

protected:
    /// The object's transform with the flips applied.
    Affine Placement() const;
};

}  // namespace vf
