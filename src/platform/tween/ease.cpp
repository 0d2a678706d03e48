/*
 * Computes easing values from a table of "in" curves, deriving the "out" and "in-out" forms by
 * mirroring. Describe and Evaluate both rely on the table having the same order as the enum: after
 * Linear, three forms to a family.
 */
#include "platform/tween/ease.h"

namespace vf {
namespace {

constexpr float kOvershoot = 1.70158f;

// A sine wave under an envelope that doubles with each tenth of t. The quarter-period shift puts a
// trough of the sine at t = 1, so the negated result ends at 1.
float Elastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

// Negative until t reaches overshoot / (overshoot + 1), about 0.63 for the plain constant, and
// then climbs to 1.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Bounce(float t) {
    constexpr struct {
        float until, middle, floor;
    } kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    // Runs from 2.75 at t = 0 down to 0 at t = 1, so an arc is always found. At t = 0.5, x is
    // 1.375, the second arc applies and the result is about 0.234.
    const float x = (1 - t) * 2.75f;
    const auto& arc = *std::ranges::find_if(kArcs, [x](const auto& each) { return x < each.until; });
    return 1 - ((x - arc.middle) * (x - arc.middle) + arc.floor);
}

/// The "in" form of each family; the others mirror it. Two families swing wider as half of an in-out curve.
constexpr struct {
    const char* name;
    float (*in)(float t, bool half);
} kFamilies[] = {
    {"Sine", [](float t, bool) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t, bool) { return t * t; }},
    {"Cubic", [](float t, bool) { return t * t * t; }},
    {"Quart", [](float t, bool) { return t * t * t * t; }},
    {"Quint", [](float t, bool) { return t * t * t * t * t; }},
    {"Expo", [](float t, bool) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, bool) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t, bool half) { return Elastic(t, half ? 0.45f : 0.3f); }},
    {"Back", [](float t, bool half) { return Back(t, half ? kOvershoot * 1.525f : kOvershoot); }},
    {"Bounce", [](float t, bool) { return Bounce(t); }},
};

}  // namespace

EnumNames Describe(Ease) {
    // With Linear in the list, size plus one gives InSine its number, 2, and so on.
    EnumNames names{{"Linear", Ease::Linear}};
    for (const auto& family : kFamilies)
        for (const std::string form : {"In", "Out", "InOut"}) names.emplace_back(form + family.name, names.size() + 1);
    return names;
}

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease < Ease::Linear || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    // InOutQuad is 7, so its index is 5: family 1, form 2.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3].in;
    if (index % 3 == 0) return in(t, false);
    if (index % 3 == 1) return 1 - in(1 - t, false);
    return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
}

}  // namespace vf
