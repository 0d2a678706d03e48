/*
 * Limits a script's next frame to the smaller of one frame's share and what the recorded frames
 * leave of the span.
 */
#include "patterns/lua/frame_budget.h"

#include <algorithm>

namespace vf {
namespace {

constexpr const char* kOverFrame = "the script did too much in one frame and was stopped";
constexpr const char* kOverSpan = "the script did too much in the last 60 frames and was stopped";

}  // namespace

LuaSandbox::Allowance FrameBudget::Next() const {
    LuaSandbox::Cost total;
    for (const LuaSandbox::Cost& frame : recent) {
        total.instructions += frame.instructions;
        total.seconds += frame.seconds;
    }
    // After 59 frames of 150,000 instructions, 150,000 of the 9,000,000 remain, less than a
    // frame's 500,000, so the span's message applies.
    const double spanLeft = kSpanInstructions - total.instructions;
    return {std::min(kFrameSeconds, kSpanSeconds - total.seconds), std::min(kFrameInstructions, spanLeft),
            spanLeft < kFrameInstructions ? kOverSpan : kOverFrame};
}

void FrameBudget::Record(LuaSandbox::Cost cost) {
    recent[oldest] = cost;
    oldest = (oldest + 1) % std::ssize(recent);
}

}  // namespace vf
