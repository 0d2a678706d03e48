/*
 * Gives controls their touch area, an opacity test for points in it and the mapping from the
 * screen.
 */
#include "platform/ui/control.h"

#include "platform/render/draw_queue.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"

namespace vf {

void Control::Describe(Schema<Control>& s) {
    s.Name("Blocker");
    s.Field("size", &Control::size);
    s.Field("pivot", &Control::pivot);
    s.Field("interactable", &Control::interactable);
}

Rect Control::Area() const {
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    return size == Vec2(0) && picture ? picture->Area() : Rect::Around(size, pivot);
}

bool Control::IsSolidAt(Vec2 point) const {
    // Controls without a threshold need no picture; the others must have one.
    if (minAlpha == 0) return true;
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    const Rect area = picture->Area();
    // The point becomes a fraction of the area: 50 in an area from -100 to 100 gives 0.75.
    return picture->sprite.AlphaAt((point - area.min) / area.Size()) >= minAlpha;
}

Affine Control::FromScreen() const { return ToScreen(Owner()).Inverse(); }

}  // namespace vf
