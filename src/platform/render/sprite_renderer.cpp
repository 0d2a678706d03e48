/*
 * Draws one sprite or box at its object's transform, with optional stretching and flips.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace vf {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
    s.Base<Renderer>();
    s.Field("sprite", &SpriteRenderer::sprite);
    s.Field("size", &SpriteRenderer::size);
    s.Field("flipX", &SpriteRenderer::flipX);
    s.Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return Rect::Around(size);
    // A sprite of 200 x 100 pixels at 100 pixels per unit covers 2 x 1 units when no size is set.
    return Rect::Around(size == Vec2(0) ? sprite->size / sprite->pixelsPerUnit : size, sprite->pivot);
}

// Negating an axis mirrors about the object's origin, which is where the pivot lies, so the object
// does not shift.
Affine SpriteRenderer::Placement() const {
    Affine placement = Owner().ToWorld();
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

void SpriteRenderer::Draw(DrawList& list) {
    // The qualified call uses this class's own box even when a subclass overrides `Area`. A size
    // without a sprite is still drawn.
    if (sprite || size != Vec2(0)) list.AddSprite(sprite, Placement(), SpriteRenderer::Area(), color);
}

}  // namespace vf
