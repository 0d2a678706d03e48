#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace vf {

/// Hands each frame's touches to the controls.
class Pointers {
public:
    static void Step();

    /// The topmost control at a point of the canvas, or null.
    static Ref<Control> ControlAt(Vec2 pixel);
    /// The middle of every control that a touch there would press.
    static std::vector<Vec2> Targets();
};

}  // namespace vf
