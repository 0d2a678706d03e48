#pragma once

#include "platform/reflect/codec.h"

namespace vf {

/// What one frame took, in milliseconds.
struct FrameCost {
    static void Describe(Schema<FrameCost>& s);

    /// The game's own work: the step, and filling the draw lists.
    double work = 0;
    /// The processor time of that work, which leaves out any time the thread waited or was preempted.
    double workCpu = 0;
    /// Drawing it, the GL driver included; 0 when it was not drawn.
    double drawing = 0;
    int drawCalls = 0;
};

/// Steps one frame of 1/60 s and times it.
FrameCost MeasureFrame(bool draw);

}  // namespace vf
