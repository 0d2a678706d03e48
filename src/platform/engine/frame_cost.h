#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/input/input.h"
#include "platform/reflect/codec.h"

namespace vf {

/// What one frame took, in milliseconds.
struct FrameCost {
    static void Describe(Schema<FrameCost>& s);

    /// How far the frame stepped the game, in seconds.
    double seconds = 0;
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

/// The frames of the browser's loop, timed for a benchmark that starts and takes them through the page's probe: the
/// browser steps and draws a frame whenever it likes, so a benchmark cannot step them itself. Timing goes on while the
/// scene that was current at the start stays; the frame that leaves it is not kept.
class TimedFrames {
public:
    static void Start();
    static bool Timing() { return !scene.empty(); }
    /// Steps a frame of `seconds` whose clocks stand at `moment`, draws it into the window, and times both as
    /// `MeasureFrame` does.
    static void Frame(double seconds, Moment moment);
    /// What was timed since the last taking.
    static std::vector<FrameCost> Take() { return std::exchange(frames, {}); }

private:
    static inline std::string scene;
    static inline std::vector<FrameCost> frames;
};

}  // namespace vf
