/*
 * Draws laid-out text as textured quads, one for each visible glyph that has a bitmap. A glyph's
 * size in screen pixels decides which bitmap is requested from the shared atlas; its corners are
 * then placed in pixels, coloured, and carried back to world space for the draw list.
 */
#include "platform/text/text_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/text/glyph_atlas.h"
#include "platform/time/time.h"

namespace vf {
namespace {

// Sizes are in screen pixels to the em. Upright text of a small size is set on the pixel grid, texel for pixel. The
// rest is stretched from a ladder of sizes, so that a tweened scale needs few bitmaps.
constexpr float kSmallestSize = 1;
constexpr float kLargestHalfStepSize = 24;
constexpr float kLargestGridSize = 48;
constexpr float kLargestBitmapSize = 256;
constexpr float kSizesPerDoubling = 4;
constexpr float kShiftsPerPixel = 4;
constexpr float kOutlinesPerPixel = 4;

/// In ems: where a gradient's top colours are reached.
constexpr float kGradientHeight = 0.75f;

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

float RoundTo(float value, float stepsPerUnit) { return std::floor(value * stepsPerUnit + 0.5f) / stepsPerUnit; }

// 13.3 becomes 13.5, while 30.4 becomes 30.
float GridSize(float size) { return RoundTo(size, size <= kLargestHalfStepSize ? 2 : 1); }

// Goes up to the next rung: 50 gives 2^5.75, rounded to 54. Beyond the largest bitmap, the glyph
// is enlarged instead.
float LadderSize(float size) {
    const float rung = std::ceil(std::log2(size) * kSizesPerDoubling) / kSizesPerDoubling;
    return std::min(std::round(std::exp2(rung)), kLargestBitmapSize);
}

bool IsUpright(const Affine& toPixels) {
    // Scaled by the y axis, so a flipped or collapsed one makes the tolerance negative or zero and
    // every test fails.
    const float tolerance = toPixels.y.y * 0.005f;
    return std::abs(toPixels.x.y) < tolerance && std::abs(toPixels.y.x) < tolerance &&
           std::abs(toPixels.x.x - toPixels.y.y) < tolerance;
}

class TextPainter {
public:
    enum class Layer { Outline, Fill };

    TextPainter(DrawList& list, const Affine& toWorld, const TextLayout& layout, const TextLook& look)
        : list(list), layout(layout), look(look), toPixels(list.toPixels * toWorld) {
        // Moving by whole pixels, a label keeps its bitmaps.
        if (upright) toPixels.origin = glm::round(toPixels.origin);
    }

    void Paint(Layer layer) {
        // `visibleGlyphs` must not exceed the number of glyphs, as `first` requires. Spaces and
        // line ends use up part of that count though they draw nothing.
        for (const PlacedGlyph& glyph : std::span(layout.glyphs).first(look.visibleGlyphs))
            if (glyph.character > U' ') PaintGlyph(glyph, layer);
    }

private:
    void PaintGlyph(const PlacedGlyph& glyph, Layer layer) {
        const TextStyle& style = layout.text.runs[glyph.run].style;
        const float size = style.size * layout.scale * pixelsPerUnit;
        // Written as a negation so that NaN is turned away too.
        if (!(size >= kSmallestSize)) return;

        const bool onGrid = upright && size <= kLargestGridSize;
        GlyphRequest request{
            .id = glyph.id, .size = onGrid ? GridSize(size) : LadderSize(size), .italic = style.italic};
        if (layer == Layer::Outline)
            request.outline = RoundTo(std::min(look.outline / style.size, 1.f) * request.size, kOutlinesPerPixel);

        Affine fromBitmap{.origin = toPixels * glyph.pen};
        if (onGrid) {
            // Splits x into a whole pixel and a shift of 0, 0.25, 0.5 or 0.75 within the bitmap:
            // 10.3 gives 10 and 0.25, 10.9 gives 11 and 0.
            const float x = RoundTo(fromBitmap.origin.x, kShiftsPerPixel);
            fromBitmap.origin = {std::floor(x), RoundTo(fromBitmap.origin.y, 1)};
            request.shift = x - fromBitmap.origin.x;
        } else {
            fromBitmap = toPixels * Affine::From(glyph.pen, 0, Vec2(style.size * layout.scale / request.size));
        }

        const AtlasGlyph& bitmap = GlyphAtlas::Shared().Get(request, Time::Frame());
        if (!bitmap.texture) return;
        // A colour tag replaces the label's colour but is still multiplied by its alpha, so tagged
        // text fades with the rest.
        const Color fill = style.color ? style.color->WithAlpha(style.color->a * look.color.a) : look.color;
        Vertex* vertex = list.AddQuads(*bitmap.texture, 1);
        for (const Vec2 corner : kCorners) {
            const Vec2 pixel = fromBitmap * bitmap.pixels.At(corner);
            Color color = look.gradient ? fill * GradientAt(pixel, layout.lines[glyph.line]) : fill;
            // Only the alpha of the fill carries over, so the outline fades with the text but
            // keeps its own hue.
            if (layer == Layer::Outline) color = look.outlineColor.WithAlpha(look.outlineColor.a * color.a);
            *vertex++ = {pixelsToWorld * pixel, bitmap.uv.At(corner), list.Paint(color)};
        }
    }

    // Across, the gradient spans the whole text; upwards, it starts again at each line's baseline.
    // Clamping gives parts below the baseline the bottom colours, and the tiny minimum extent
    // avoids division by zero.
    Color GradientAt(Vec2 pixel, const TextLine& line) const {
        const Vec2 fromStart = toPixels.Inverse() * pixel - Vec2(layout.left, line.baseline);
        const Vec2 extent(layout.size.x, line.fontSize * kGradientHeight);
        return look.gradient->At(glm::clamp(fromStart / glm::max(extent, 1e-6f), 0.f, 1.f));
    }

    DrawList& list;
    const TextLayout& layout;
    const TextLook& look;
    // Members are initialised in order of declaration, and `upright` and `pixelsPerUnit` read this
    // one, so it must stay above them.
    Affine toPixels;
    const Affine pixelsToWorld = list.toPixels.Inverse();
    const bool upright = IsUpright(toPixels);
    const float pixelsPerUnit = std::max(glm::length(toPixels.x), glm::length(toPixels.y));
};

}  // namespace

void PaintText(DrawList& list, const Affine& toWorld, const TextLayout& layout, const TextLook& look) {
    TextPainter painter(list, toWorld, layout, look);
    // A separate pass over all glyphs, so that no outline is added after a neighbour's fill and
    // covers it.
    if (look.outline > 0) painter.Paint(TextPainter::Layer::Outline);
    painter.Paint(TextPainter::Layer::Fill);
}

}  // namespace vf
