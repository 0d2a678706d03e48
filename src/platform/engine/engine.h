#pragma once

#include "platform/input/input.h"
#include "platform/reflect/codec.h"

namespace vf {

/// The frame, and the loop around it.
class Engine {
public:
    /// What a script may ask of the layer itself.
    static void Describe(Schema<Engine>& s);

    /// One frame, but for drawing it. A broken scene throws `LoadError`. `moment` is when the frame's clocks stand, on
    /// the clock of the devices' events; without one every event counts as coming at the frame's own moment.
    static void Step(double seconds, Moment moment = {});
    /// What is left of that once the clocks and the audio have advanced.
    static void StepScene(Moment moment = {});

    /// Steps and draws in the open window, in real time, until the player quits.
    static void Run();

    /// Tells the scene that the application quits, and ends everything that is running.
    static void Shutdown();
};

}  // namespace vf
