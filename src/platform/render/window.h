#pragma once

#include "platform/base/math.h"

namespace vf {

/// The one window and its GL context.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    static void Open(const char* title);
    /// Makes sure there is a context, opening an offscreen one if there is no window.
    static void RequireContext();
    /// Closes the window and deletes its context, which ends the driver's threads, for when the game ends: the
    /// shaders and buffers that statics keep are not made again. From then on the textures that remain leave GL alone.
    static void Close();
    static bool IsOpen();

    /// In real pixels. Without a window, the `window_size` setting.
    static Vec2 Size();
    /// Where the canvas lies in an area of `size` real pixels.
    static Rect Letterbox(Vec2 size);
    /// From fractions of the window, measured from its top left, to canvas pixels.
    static Vec2 ToCanvas(Vec2 fraction);

    static void Present();
    /// Waits until everything submitted has been drawn.
    static void Finish();
    /// Whether drawing into one target has to be finished before the next target is begun. Mesa's threaded
    /// software rasterizer starts a new batch whenever the one before is still being drawn, keeps every batch it
    /// has made, and reuses the first that is idle. An idle batch holds on to each texture it sampled until it is
    /// reused, and one left deep in that list would keep the pictures of a scene long gone.
    static bool FinishesEachTarget();
    static void ToggleFullScreen();
};

}  // namespace vf
