#pragma once

#include <vector>

#include "platform/tween/ease.h"

namespace vf {

/// An authored curve, written as a list of `[time, value]` or `[time, value, ease]` in rising time. The ease, linear
/// unless given, leads up to its key.
struct Curve {
    struct Key {
        float time, value;
        Ease ease = Ease::Linear;
    };

    /// Holds the first and last values outside the keys; 0 without keys.
    float At(float time) const;

    std::vector<Key> keys;
};

template <>
struct Codec<Curve> {
    static Curve Read(const Value& value, Object*);
    static Value Write(const Curve& curve);
};

}  // namespace vf
