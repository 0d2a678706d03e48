#pragma once

#include <deque>

namespace vf {

/// How much later than the frame after it presses are handed to the game. A window hands each press over with the
/// next frame; a busy page may hand it over only frames later, by when the frames between have gone on without it.
/// What came of a press that late cannot wait for it, but what has not yet come of its time can: a note is missed
/// only once a press that is still on its way could no longer hit it.
class HandOverWatch {
public:
    /// A frame at `moment`, seconds on the clock of presses, that is handed presses that came at `pressed`.
    void Frame(double moment);
    void Handed(double pressed);
    /// The longest such delay of the last few seconds, in real seconds, at most `kLongest`; 0 where every press came
    /// with the frame after it.
    float Delay() const;
    void Clear();

    /// Past this, a press counts as on time: nothing waits longer for one.
    static constexpr float kLongest = 0.5f;

private:
    /// How long frames are kept to find the one that followed a press, and how long a delay is remembered.
    static constexpr double kFramesKept = 1, kRemembered = 3;

    struct Delayed {
        double moment;
        float delay;
    };
    std::deque<double> frames;  ///< The moments of the frames before the latest, the latest last.
    std::deque<Delayed> delays;
};

}  // namespace vf
