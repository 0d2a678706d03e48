/*
 * Converts gradients to and from lists of corner colours, leaving each colour to `Codec<Color>`.
 */
#include "platform/text/text_gradient.h"

namespace vf {

TextGradient Codec<TextGradient>::Read(const Value& value, Object*) {
    const auto& colors = value.AsList();
    const auto at = [&](size_t index) { return Codec<Color>::Read(colors[index]); };
    if (colors.size() == 2) return {at(0), at(0), at(1), at(1)};
    if (colors.size() != 4) value.Fail("expected a list of 2 or 4 colours");
    return {at(0), at(1), at(2), at(3)};
}

Value Codec<TextGradient>::Write(const TextGradient& gradient) {
    Value list = Value::List();
    // The same order as `Read` takes for four colours; a gradient read from `[a, b]` is written as
    // `[a, a, b, b]`.
    for (const Color color : {gradient.topLeft, gradient.topRight, gradient.bottomLeft, gradient.bottomRight})
        list.Add(Codec<Color>::Write(color));
    return list;
}

}  // namespace vf
