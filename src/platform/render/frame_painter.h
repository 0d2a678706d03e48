#pragma once

#include "platform/render/texture.h"

namespace vf {

/// Draws the scene, letterboxed, into `target` or (when that is null) the window. Returns the number of draw calls.
int PaintFrame(RenderTexture* target);

/// The scene as the window would show it.
Pixels TakeScreenshot();

}  // namespace vf
