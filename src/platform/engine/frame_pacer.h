#pragma once

#include <chrono>

namespace vf {

/// Holds the window's frames to `Screen::frameRateLimit` a second.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame's deadline, taking in the devices' events meanwhile, so that each is stamped near
    /// the moment it came rather than at the next frame. Deadlines keep a steady beat, so a sleep that overran is made
    /// up in the next frame; a frame that ran past its deadline, or a display that has waited already, starts the beat
    /// again from now.
    void Wait();

private:
    Clock::time_point deadline = Clock::now();
};

}  // namespace vf
