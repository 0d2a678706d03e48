#pragma once

namespace vf {

/// The three clocks, in seconds, as of the start of the current frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Scaled time: stands still while `scale` is 0.
    static float Delta() { return delta; }
    static float Now() { return static_cast<float>(scaled); }
    static double PreciseNow() { return scaled; }

    /// Unscaled time ignores `scale`. Like scaled time it counts a long stall as a third of a second.
    static float UnscaledDelta() { return unscaledDelta; }
    static float Unscaled() { return static_cast<float>(unscaled); }

    /// Real time counts stalls in full.
    static double Real() { return real; }

    static long Frame() { return frame; }

    /// Begins a frame that comes `seconds` after the last.
    static void Advance(double seconds);
    /// How many physics steps have become due since the last call.
    static int TakeFixedSteps();

    static inline float scale = 1;

private:
    static inline float delta = 0, unscaledDelta = 0;
    static inline double scaled = 0, unscaled = 0, real = 0, simulated = 0;
    static inline long frame = 0;
};

}  // namespace vf
