/*
 * Names the fields that renderers, groups, masks and canvases offer to the schema, and settles a
 * mask's area and a canvas's scale.
 */
#include "platform/render/renderer.h"

#include "platform/render/screen.h"
#include "platform/scene/describe.h"

namespace vf {

void Renderer::Describe(Schema<Renderer>& s) {
    s.Property("enabled", &Renderer::IsEnabled, &Renderer::SetEnabled);
    s.Field("color", &Renderer::color);
    // Shares its storage with `color`, so whichever of the two is set last decides the alpha.
    s.Property(
        "alpha", [](Renderer& renderer) { return renderer.color.a; }, &Renderer::SetAlpha);
    s.Field("order", &Renderer::order);
    s.Field("additive", &Renderer::additive);
    s.Field("material", &Renderer::material);
}

void Group::Describe(Schema<Group>& s) {
    s.Field("alpha", &Group::alpha);
    s.Field("touchable", &Group::touchable);
}

void Mask::Describe(Schema<Mask>& s) {
    s.Field("size", &Mask::size);
    s.Field("pivot", &Mask::pivot);
    s.Field("sprite", &Mask::sprite);
    s.Field("fade", &Mask::fade);
}

Rect Mask::Area() const {
    // A mask without a size takes the sprite's, along with the sprite's pivot instead of its own:
    // 200 pixels at 100 to the unit are 2 units.
    if (size == Vec2(0) && sprite) return Rect::Around(sprite->size / sprite->pixelsPerUnit, sprite->pivot);
    return Rect::Around(size, pivot);
}

void Canvas::Describe(Schema<Canvas>& s) {
    s.Field("order", &Canvas::order);
    s.Field("inWorld", &Canvas::inWorld);
}

// Makes one unit below the canvas one canvas pixel, undoing the factor in ViewOf. Each run divides
// the scale again.
void Canvas::OnWake() { Owner().SetLocalScale(Owner().LocalScale() / Screen::kPixelsPerUnit); }

}  // namespace vf
