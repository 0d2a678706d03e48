#pragma once

#include <cstdint>
#include <limits>

namespace vf {

/// Turns the window system's stamps, whole milliseconds of a clock of its own, into moments of `Input::Now`.
///
/// Each reading of that clock beside ours narrows down where its milliseconds begin on ours, allowing for the two
/// drifting apart by as much as a fast or slow crystal. An event's millisecond then bounds its moment, and so does
/// the moment at which it was taken off the queue.
class EventStamps {
public:
    /// Both clocks at once; the more often, the closer the bounds.
    void Read(double now, std::uint64_t ticks);

    /// Of an event stamped `stamp` and taken off the queue at `takenAt`.
    double MomentOf(std::uint32_t stamp, double takenAt) const;

private:
    double earliest = -std::numeric_limits<double>::infinity();  ///< Bounds on the start of millisecond 0.
    double latest = std::numeric_limits<double>::infinity();
    double lastRead = 0;
    std::uint64_t ticks = 0;  ///< At the last reading.
};

}  // namespace vf
