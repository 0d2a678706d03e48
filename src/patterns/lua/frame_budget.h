#pragma once

#include <array>

#include "patterns/lua/lua_sandbox.h"

namespace vf {

/// What a script may spend in its frame step: a share of one frame, and a smaller share on average over the last
/// second, so that neither one heavy frame nor a steady load takes the game below its frame rate.
class FrameBudget {
public:
    static constexpr int kSpanFrames = 60;
    /// Instructions, of which a desktop runs 100 to 150 million a second: 3 to 5 ms in one frame, and 1 to 1.5 ms a
    /// frame on average, out of the 16.7 ms of a frame.
    static constexpr double kFrameInstructions = 5e5, kSpanInstructions = 1.5e5 * kSpanFrames;
    /// Processor time, for the work that no count sees. A script within its instructions stays far below it, even in
    /// a build with the sanitizers.
    static constexpr double kFrameSeconds = 0.1, kSpanSeconds = 0.5;

    /// The allowance of the next frame.
    LuaSandbox::Allowance Next() const;
    void Record(LuaSandbox::Cost cost);

private:
    /// The frames before the next, the oldest at `oldest`.
    std::array<LuaSandbox::Cost, kSpanFrames - 1> recent{};
    int oldest = 0;
};

}  // namespace vf
