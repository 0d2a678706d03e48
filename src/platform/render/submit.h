#pragma once

#include <optional>

#include "platform/render/draw_list.h"

namespace vf {

/// Where a draw list goes.
struct Pass {
    /// Null for the window.
    RenderTexture* target = nullptr;
    /// The part of the target that is drawn into, in its pixels from the bottom left.
    Rect area;
    /// From the world to those pixels.
    Affine toPixels;
    std::optional<Color> clear;

    /// Shows `view`, a part of the world, on the whole of `texture`, which is cleared first.
    static Pass Onto(RenderTexture& texture, const Rect& view);
};

/// Draws the list now, and returns how many draw calls that took. It may be called from a renderer's `Draw`.
int Submit(const DrawList& list, const Pass& pass);

}  // namespace vf
