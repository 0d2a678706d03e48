#pragma once

#include <deque>

namespace vf {

/// The song times of the last second of frames, by their moments, for the song time at which a press came down. A
/// window hands the game a press within the frame that follows it, but a page may be handed one only after further
/// frames: it then counts back through them, at the pace that the song kept between the two that it came between.
class PressClock {
public:
    /// Each frame's song time, and its moment on the clock of presses.
    void Frame(float songTime, double moment);
    /// Of a press `lateness` real seconds before the latest frame, with the song at `pitch`: after the frame before the
    /// press, as `PressTime` takes it, and never before the oldest frame kept. The latest frame's song time when none
    /// was kept before it.
    float At(float lateness, float pitch) const;
    void Clear() { frames.clear(); }

private:
    struct Mark {
        float songTime;
        double moment;
    };
    std::deque<Mark> frames;  ///< The latest last.
};

}  // namespace vf
