#pragma once

#include <array>

namespace vf {

/// The four lanes, read as a game pad. The default holds nothing.
struct Lanes {
    std::array<bool, 4> held{};
    bool bothMiddleButtonsDoAction = true;

    /// -1 for left, 1 for right, and 0 for both or neither.
    int Horizontal() const { return held[3] - held[0]; }
    /// -1 for down, 1 for up, and 0 for both or neither.
    int Vertical() const { return held[2] - held[1]; }
    bool Action() const { return held[2] || (held[1] && bothMiddleButtonsDoAction); }
};

}  // namespace vf
