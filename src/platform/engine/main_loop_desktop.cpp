/*
 * Drives the desktop's frames until `Devices::Poll` reports a quit, handing each step the real
 * seconds since the last one and then waiting out the pacer.
 */
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/frame_pacer.h"
#include "platform/input/devices.h"
#include "platform/render/frame_painter.h"
#include "platform/render/window.h"

namespace vf {

void Engine::Run() {
    FramePacer pacer;
    for (double previous = Input::Now(); Devices::Poll();) {
        const double now = Input::Now();
        Step(now - std::exchange(previous, now), now);
        PaintFrame(nullptr);
        Window::Present();
        pacer.Wait();
    }
}

}  // namespace vf
