#pragma once

#include "platform/ui/control.h"

namespace vf {

/// Hands each frame's touches to the controls.
class Pointers {
public:
    static void Step();

    /// The topmost control at a point of the canvas, or null.
    static Ref<Control> ControlAt(Vec2 pixel);
};

}  // namespace vf
