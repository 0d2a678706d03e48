#pragma once

#include <SDL.h>

#include "platform/base/math.h"

namespace vf {

/// The one window, for the parts of it that the desktop and the web each do in their own way.
SDL_Window* OpenWindow();

/// What differs between the desktop's window and the web's, which is the page's canvas.
namespace WindowBackend {

/// Once, before the first window or context.
void PrepareProcess();
/// Sets SDL's hints and starts its video. Throws, with a message for the player, when there is no display.
void StartVideo();
/// The size, in points, of the window that opens.
Vec2 OpeningSize(Vec2 configured);
/// Just before the window and its context go.
void BeforeClose();

}  // namespace WindowBackend
}  // namespace vf
