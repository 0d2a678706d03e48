#pragma once

#include <cstdint>

#include "platform/input/input.h"

namespace vf {

/// When a press or a finger's movement was made, on the clock of `Input::Now`, where the system knows better than the
/// stamp of SDL's event.
///
/// A page takes its events only when it is free, between its frames and its other work, and SDL stamps them then,
/// late by as long as the page was busy; the browser keeps each one's own moment. On the desktop the window stamps its
/// events as they come, and there is nothing better to find.
class PressMoments {
public:
    /// Of the finger that has just come down, of a mouse button (by SDL's number) or of a key, each found once. `taken`
    /// is the moment of SDL's event, which the press cannot be later than.
    static double OfFinger(std::int64_t finger, double taken);
    static double OfButton(int button, double taken);
    static double OfKey(Key key, double taken);
    /// Of each movement of a finger that is down, in turn.
    static double OfMove(std::int64_t finger, double taken);
};

}  // namespace vf
