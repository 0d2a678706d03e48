#include "platform/input/hand_over.h"

#include <algorithm>

namespace vf {

void HandOverWatch::Frame(double moment) {
    frames.push_back(moment);
    while (frames.front() < moment - kFramesKept) frames.pop_front();
    while (!delays.empty() && delays.front().moment < moment - kRemembered) delays.pop_front();
}

void HandOverWatch::Handed(double pressed) {
    if (frames.empty()) return;
    // The frame that should have had it is the first at or after it; the latest is the one that has it.
    const auto due = std::ranges::lower_bound(frames, pressed);
    if (due == frames.end()) return;
    const double late = frames.back() - *due;
    if (late > 0) delays.push_back({frames.back(), std::min(static_cast<float>(late), kLongest)});
}

float HandOverWatch::Delay() const {
    float longest = 0;
    for (const Delayed& delayed : delays) longest = std::max(longest, delayed.delay);
    return longest;
}

void HandOverWatch::Clear() {
    frames.clear();
    delays.clear();
}

}  // namespace vf
