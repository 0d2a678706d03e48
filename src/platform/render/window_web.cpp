#include <emscripten/emscripten.h>

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/render/window_backend.h"

namespace vf {
namespace {

// The page keeps what the browser offers for these (see its script): a wake lock, full screen, and the display's
// rate as it measured it while the game loaded.
EM_JS(void, AskPageToKeepAwake, (bool on), { Module.keepAwake(on); });
EM_JS(void, AskPageToToggleFullScreen, (), { Module.toggleFullScreen(); });
EM_JS(int, PageRefreshRate, (), { return Module.refreshRate || 0; });

}  // namespace

void WindowBackend::PrepareProcess() {}

void WindowBackend::StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("this browser cannot show the game: {}", SDL_GetError()));
}

/// The window is the page's canvas, whose size the page's style gives; SDL takes it from there and follows it.
Vec2 WindowBackend::OpeningSize(Vec2 configured) { return configured; }

void WindowBackend::BeforeClose() {}

void Window::ToggleFullScreen() { AskPageToToggleFullScreen(); }

void Screen::KeepAwake(bool on) { AskPageToKeepAwake(on); }

int Screen::RefreshRate() {
    const int measured = PageRefreshRate();
    return measured > 0 ? measured : 60;
}

}  // namespace vf
