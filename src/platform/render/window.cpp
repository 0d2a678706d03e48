/*
 * Keeps one SDL window and its OpenGL ES context in two file-level pointers and does the
 * arithmetic between window and canvas. `Open` and `RequireContext` differ in video driver and
 * flags, but both end in `Create`, which fills the pointers; `Close` empties them again. A null
 * `window` means that nothing is open, and the other functions go by that. `Size` feeds
 * `Letterbox`, and both feed `ToCanvas`.
 */
#include "platform/render/window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "platform/assets/product_settings.h"
#include "platform/render/atlas_page.h"
#include "platform/render/screen.h"
#include "platform/render/window_backend.h"

namespace vf {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

Vec2 ConfiguredSize() {
    const Value& setting = ProductSettings::Get("window_size");
    const Vec2 size = Codec<Vec2>::Read(setting);
    // The clamp works on each side separately, so one bad side is enough: 1080 by 10 becomes 1080
    // by 16, differs, and is refused.
    if (size != glm::clamp(size, 16.f, 8192.f)) setting.Fail("a window's sides are from 16 to 8192 pixels");
    return size;
}

void Create(const char* title, Vec2 size, Uint32 flags) {
    WindowBackend::PrepareProcess();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* created =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags);
    context = created ? SDL_GL_CreateContext(created) : nullptr;
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    // Set last, so that `IsOpen` is not true for a window whose context could not be made.
    window = created;
}

}  // namespace

SDL_Window* OpenWindow() { return window; }

void Window::Open(const char* title) {
    // The input layer makes fingers of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    WindowBackend::StartVideo();
    Create(title, WindowBackend::OpeningSize(ConfiguredSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 135, 240);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    AtlasPage::preloading = true;
}

void Window::RequireContext() {
    if (window) return;
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn an interrupt into a quit event, which does not end a process that
    // reads no events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    Create("", ConfiguredSize(), SDL_WINDOW_HIDDEN);
}

void Window::Close() {
    if (!window) return;
    // Has to come first: on the desktop it pins the libraries that are loaded at this moment, and
    // deleting the context or the window may unload some.
    WindowBackend::BeforeClose();
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() { return window != nullptr; }

Vec2 Window::Size() {
    if (!window) return ConfiguredSize();
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A side of 0 would give an empty canvas, by which `ToCanvas` would divide.
    return glm::max(Vec2(width, height), 2.f);
}

// The tighter side decides the scale. Were the canvas 1000 by 2000, an area of 1000 by 1500 would
// fit 1 and 0.75 times, giving 750 by 1500 with a margin of 125 left and right. An odd pixel left
// over goes to the far side.
Rect Window::Letterbox(Vec2 size) {
    const Vec2 fit = size / Screen::kSize;
    const Vec2 canvas = glm::round(Screen::kSize * std::min(fit.x, fit.y));
    const Vec2 margin = glm::floor((size - canvas) / 2.f);
    return {margin, margin + canvas};
}

// The flip is there because `fraction` counts down from the top and the canvas counts up from the
// bottom. A point in the margins is not clamped and lands outside the canvas.
Vec2 Window::ToCanvas(Vec2 fraction) {
    const Rect canvas = Letterbox(Size());
    return (Vec2(fraction.x, 1 - fraction.y) * Size() - canvas.min) / canvas.Size() * Screen::kSize;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    if (FinishesEachTarget()) Finish();
}

void Window::Finish() { glFinish(); }

bool Window::FinishesEachTarget() {
    // Asked once and kept for the rest of the process, so the first call needs a current context:
    // without one the name may be null, and the answer would stay false.
    static const bool finishes = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).starts_with("llvmpipe");
    }();
    return finishes;
}

}  // namespace vf
