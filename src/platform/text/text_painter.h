#pragma once

#include <cstddef>
#include <optional>

#include "platform/base/math.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_gradient.h"
#include "platform/text/text_layout.h"

namespace vf {

struct TextLook {
    Color color;
    std::optional<TextGradient> gradient;
    float outline = 0;
    Color outlineColor;
    size_t visibleGlyphs = 0;
};

/// Adds a quad for each glyph, and before them one for each outline, from bitmaps of the size they have on screen.
void PaintText(DrawList& list, const Affine& toWorld, const TextLayout& layout, const TextLook& look);

}  // namespace vf
