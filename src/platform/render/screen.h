#pragma once

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace vf {

/// The screen as the game sees it: always the 540 x 960 canvas, from the bottom left. The layer letterboxes it into
/// the window and draws it at the window's own resolution.
class Screen {
public:
    static constexpr float kWidth = 540, kHeight = 960;
    static constexpr Vec2 kSize{kWidth, kHeight};
    /// Canvas pixels to a world unit under a camera of the usual size.
    static constexpr float kPixelsPerUnit = 100;

    /// A picture of the scene as it is now, as large as the canvas.
    static Sprite Capture();

    /// Holds off the screen saver.
    static void KeepAwake(bool on);

    static int RefreshRate();
    /// Frames a second at most.
    static inline int frameRateLimit = 60;
};

}  // namespace vf
