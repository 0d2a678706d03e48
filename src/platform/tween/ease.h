#pragma once

#include "platform/reflect/codec.h"

namespace vf {

/// Scripts know the curves by these numbers.
enum class Ease {
    Linear = 1,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

EnumNames Describe(Ease);

/// The curve's value at `t`: exactly 0 up to 0 and exactly 1 from 1 on. A number that is no curve gives `OutQuad`.
float Evaluate(Ease ease, float t);

}  // namespace vf
