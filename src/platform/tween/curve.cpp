/*
 * Samples authored keyframe curves and converts them from and to reflected values. Read enforces
 * the rising key order that the binary search in At depends on.
 */
#include "platform/tween/curve.h"

#include "platform/reflect/schema.h"

namespace vf {

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`. Of two keys at the same time the later one
    // therefore counts, and the span divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

Curve Codec<Curve>::Read(const Value& value, Object*) {
    Curve curve;
    for (const Value& key : value.AsList()) {
        const auto& parts = key.AsList();
        if (parts.size() < 2 || parts.size() > 3) key.Fail("expected [time, value] or [time, value, ease]");
        // Equal times pass, which makes the curve jump there.
        if (!curve.keys.empty() && parts[0].AsFloat() < curve.keys.back().time) key.Fail("the times must rise");
        const Ease ease = parts.size() == 3 ? FromValue<Ease>(parts[2]) : Ease::Linear;
        curve.keys.push_back({parts[0].AsFloat(), parts[1].AsFloat(), ease});
    }
    return curve;
}

Value Codec<Curve>::Write(const Curve& curve) {
    Value keys = Value::List();
    for (const auto& key : curve.keys) keys.Add(Value::List({key.time, key.value, ToValue(key.ease)}));
    return keys;
}

}  // namespace vf
