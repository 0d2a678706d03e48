#pragma once

namespace vf {

/// Whether the player is at a desk, so that what is taught by touch can name the keys as well. The last thing pressed
/// decides, and it changes as the player changes: a key, a mouse button or the wheel make a desk, a touch screen does
/// not. A machine is a desk until its touch screen is first touched.
class InputSource {
public:
    static bool AtDesk();
    static void SetAtDesk(bool atDesk);
};

}  // namespace vf
