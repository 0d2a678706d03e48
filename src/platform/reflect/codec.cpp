/*
 * Reads vectors, rectangles and colours from the short forms that content files and scripts use.
 * The list forms share `ReadNumbers`, which checks the count, and a colour given as text goes
 * through the palette.
 */
#include "platform/reflect/codec.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

// Places without an item keep what `numbers` holds: `[1, 2]` read as a `Vec3` gets a z of 0.
// `most` must not exceed 4.
Vec4 ReadNumbers(const Value& value, size_t fewest, size_t most, Vec4 numbers = Vec4(0)) {
    const auto& items = value.AsList();
    if (items.size() < fewest || items.size() > most)
        value.Fail(fewest == most ? fmt::format("expected {} numbers", most)
                                  : fmt::format("expected {} to {} numbers", fewest, most));
    for (int i = 0; i < std::ssize(items); ++i) numbers[i] = items[i].AsFloat();
    return numbers;
}

}  // namespace

Vec2 Codec<Vec2>::Read(const Value& value, Object*) {
    return value.IsList() ? Vec2(ReadNumbers(value, 2, 2)) : Vec2(value.AsFloat());
}

Vec3 Codec<Vec3>::Read(const Value& value, Object*) { return ReadNumbers(value, 2, 3); }

Vec4 Codec<Vec4>::Read(const Value& value, Object*) {
    if (value.IsList()) return ReadNumbers(value, 1, 4);
    // A number is tried before a colour, so 2 becomes `{2, 0, 0, 0}`.
    if (const auto number = ParseFloat(value.AsText())) return {*number, 0, 0, 0};
    const Color color = Codec<Color>::Read(value);
    return {color.r, color.g, color.b, color.a};
}

Rect Codec<Rect>::Read(const Value& value, Object*) {
    const Vec4 edges = ReadNumbers(value, 4, 4);
    return {{edges.x, edges.y}, {edges.z, edges.w}};
}

Color Codec<Color>::Read(const Value& value, Object*) {
    if (value.IsList()) {
        // Starting from ones makes a colour without alpha opaque.
        const Vec4 channels = ReadNumbers(value, 3, 4, Vec4(1));
        return {channels.x, channels.y, channels.z, channels.w};
    }
    // Loaded once, at the first colour given as text.
    static const Value palette = LoadYaml("palette.yaml");
    const Value* named = palette.Find(value.AsText());
    const auto color = Color::FromHex((named ? *named : value).AsText());
    // Unquoted, a '#' begins a YAML comment.
    if (!color) value.Fail(fmt::format("'{}' is not a colour (a '#' needs quotes)", value.AsText()));
    return *color;
}

}  // namespace vf
