/*
 * Draws a sprite as nine slices, so that its borders keep their size while the middle stretches,
 * and can show just a share of it, as for a progress bar. Area settles the full rectangle, Draw
 * picks the filled share, and DrawSlices lays the slices over the full area but adds only their
 * visible parts.
 */
#include "platform/ui/image.h"

#include <array>

#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace vf {

void Image::Describe(Schema<Image>& s) {
    s.Base<SpriteRenderer>();
    s.Field("pivot", &Image::pivot);
    s.Field("keepAspect", &Image::keepAspect);
    s.Field("fill", &Image::fill);
    s.Field("fillFrom", &Image::fillFrom);
}

Rect Image::Area() const {
    Vec2 extent = size == Vec2(0) ? sprite.Size() : size;
    // The smaller ratio makes the sprite fit inside: 100 by 50 in a box of 300 by 100 becomes 200
    // by 100.
    if (keepAspect && sprite) extent = sprite->size * std::min(extent.x / sprite->size.x, extent.y / sprite->size.y);
    return Rect::Around(extent, pivot.value_or(sprite ? sprite->pivot : Vec2(0.5f)));
}

void Image::Draw(DrawList& list) {
    // Written as a negation so that NaN draws nothing.
    if (!(fill > 0)) return;
    if (fill >= 1) return DrawSlices(list, Area());

    const Rect shares[] = {{{0, 0}, {fill, 1}}, {{1 - fill, 0}, {1, 1}}, {{0, 0}, {1, fill}}, {{0, 1 - fill}, {1, 1}}};
    // The table must keep the order of the `fillFrom` values.
    const Rect& share = shares[static_cast<int>(fillFrom)];
    DrawSlices(list, {Area().At(share.min), Area().At(share.max)});
}

void Image::DrawSlices(DrawList& list, const Rect& visible) const {
    const Rect area = Area(), uv = DrawList::UvOf(sprite);
    const Vec4 border = sprite ? sprite->border : Vec4(0);
    const Vec2 low(border.x, border.y), high(border.z, border.w), whole = sprite ? sprite->size : Vec2(1);
    // The edges shrink when they do not fit.
    const Vec2 squeeze = glm::min(Vec2(1), area.Size() / glm::max(low + high, 1e-6f));
    // Borders of 20 and 20 in a width of 30 are squeezed to 15 each and leave no middle.
    const std::array cuts{area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    const std::array uvCuts{uv.min, uv.At(low / whole), uv.At(1.f - high / whole), uv.max};

    const Affine placement = Placement();
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect shown = slice.Intersection(visible);
            // Also skips slices of no size, which uvAt would divide by.
            if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
            const Rect sliceUv{{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            // Measured against the whole slice, so a partial fill cuts the picture off instead of
            // squashing it.
            const auto uvAt = [&](Vec2 point) { return sliceUv.At((point - slice.min) / slice.Size()); };
            list.AddQuad(DrawList::TextureOf(sprite), placement, shown, {uvAt(shown.min), uvAt(shown.max)}, color);
        }
    }
}

}  // namespace vf
