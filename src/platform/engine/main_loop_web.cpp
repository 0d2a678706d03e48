#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_cost.h"
#include "platform/input/devices.h"
#include "platform/render/frame_painter.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"

namespace vf {
namespace {

/// When the last frame was stepped, on the clock of `Input::Now`.
double previous = 0;
bool shown = false;

EM_JS(void, TellPageTheGameShows, (), {
    if (Module.onGameShows) Module.onGameShows();
});
EM_JS(void, TellPageTheGameStopped, (const char* reason), {
    if (Module.onGameStopped) Module.onGameStopped(UTF8ToString(reason));
});

/// The browser calls each frame at the display's rate. On a display faster than `Screen::frameRateLimit` some are left
/// out: a frame is due once the limit's period has all but passed, within half a display's interval, so that the
/// jitter of the browser's timing does not leave out one that is due.
bool Due(double now) {
    const double period = 1.0 / std::max(Screen::frameRateLimit, 1);
    const double display = 1.0 / Screen::RefreshRate();
    return now - previous >= period - display / 2;
}

/// Ends the game as the desktop's loop ends when a frame throws, and tells the page, which says so to the player.
void Stop(const char* reason) {
    emscripten_cancel_main_loop();
    if (*reason) fmt::print(stderr, "versefall: {}\n", reason);
    Engine::Shutdown();
    TellPageTheGameStopped(reason);
}

void Frame() {
    try {
        if (!Due(Input::Now())) return;
        if (!Devices::Poll()) return Stop("");
        const double now = Input::Now();
        const double seconds = now - std::exchange(previous, now);
        if (TimedFrames::Timing()) {
            TimedFrames::Frame(seconds, now);
        } else {
            Engine::Step(seconds, now);
            PaintFrame(nullptr);
        }
        Window::Present();
        if (!std::exchange(shown, true)) TellPageTheGameShows();
    } catch (const std::exception& error) {
        Stop(error.what());
    }
}

/// A page in the background gets no frames, and a locked phone suspends its sound. The whole game stops with it, as
/// it is hidden: the player is away, which pauses a battle, and the sound and its clock stand. Once it shows again it
/// goes on from where it was, the time that it was hidden counted by no clock.
EM_BOOL OnVisibilityChange(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*data*/) {
    if (event->hidden) {
        Devices::SetAway(true);
        Audio::Hold(true);
    } else {
        previous = Input::Now();
        Audio::Hold(false);
        Devices::SetAway(false);
    }
    return EM_FALSE;
}

}  // namespace

/// The browser owns the loop: it calls `Frame` from its event loop at the display's rate, and presents what was drawn
/// when that returns. This never returns. Its caller's stack is unwound at once by a JavaScript exception, after which
/// the runtime stays up, so that nothing is shut down under the running page: the exception passes through the
/// launch's catch clauses, which take only C++ types, and runs the destructors of what is on the stack; what the game
/// keeps lives in statics. Nothing between `main` and here catches everything.
void Engine::Run() {
    previous = Input::Now();
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibilityChange);
    emscripten_set_main_loop(Frame, 0, true);
}

}  // namespace vf
