#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/reflect/codec.h"

namespace vf {

/// Colours that multiply a label's own, from its left edge to its right and from the top of each line to its foot.
struct TextGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;

    /// `fraction` counts from the bottom left.
    Color At(Vec2 fraction) const {
        return Lerp(Lerp(bottomLeft, bottomRight, fraction.x), Lerp(topLeft, topRight, fraction.x), fraction.y);
    }
};

/// `[top, bottom]` or `[topLeft, topRight, bottomLeft, bottomRight]`.
template <>
struct Codec<TextGradient> {
    static TextGradient Read(const Value& value, Object*);
    static Value Write(const TextGradient& gradient);
};

}  // namespace vf
