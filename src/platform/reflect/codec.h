#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/reflect/value.h"

namespace vf {

class Object;
template <class T>
class Schema;

/// Specialised, beside the type, for each type that is written as one value rather than described field by field:
///
///     static T Read(const Value& value, Object* holder);  // holder: the object whose field it is, or null
///     static Value Write(const T& item);
template <class T>
struct Codec;

/// An enumeration gets names in scenes and scripts from a function beside it:
///
///     inline EnumNames Describe(Align) { return {{"left", Align::Left}, {"right", Align::Right}}; }
struct Enumerator {
    template <class E>
    Enumerator(std::string name, E value) : name(std::move(name)), number(static_cast<int>(value)) {}

    std::string name;
    int number;
};
using EnumNames = std::vector<Enumerator>;

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
    static Vec2 Read(const Value& value, Object* = nullptr);
    static Value Write(Vec2 v) { return Value::List({v.x, v.y}); }
};

/// `[x, y]` or `[x, y, z]`.
template <>
struct Codec<Vec3> {
    static Vec3 Read(const Value& value, Object* = nullptr);
    static Value Write(Vec3 v) { return Value::List({v.x, v.y, v.z}); }
};

/// A number, a list of up to four, or a colour.
template <>
struct Codec<Vec4> {
    static Vec4 Read(const Value& value, Object* = nullptr);
    static Value Write(Vec4 v) { return Value::List({v.x, v.y, v.z, v.w}); }
};

/// `[left, bottom, right, top]`.
template <>
struct Codec<Rect> {
    static Rect Read(const Value& value, Object* = nullptr);
    static Value Write(const Rect& r) { return Value::List({r.min.x, r.min.y, r.max.x, r.max.y}); }
};

/// "#rrggbb" with optional alpha, `[r, g, b]` with optional alpha, or a name from content/palette.yaml.
template <>
struct Codec<Color> {
    static Color Read(const Value& value, Object* = nullptr);
    static Value Write(Color c) { return Value::List({c.r, c.g, c.b, c.a}); }
};

}  // namespace vf
