#include "platform/render/window.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "platform/assets/product_settings.h"
#include "platform/render/atlas_page.h"
#include "platform/render/screen.h"

namespace vf {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

/// Keeps every library that is loaded now in memory until the process ends. Closing the display unloads the driver,
/// and the blocks that its globals still point at would then count as leaks.
void KeepLibrariesLoaded() {
#ifndef __EMSCRIPTEN__  // A page loads no libraries.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

Vec2 ConfiguredSize() {
    const Value& setting = ProductSettings::Get("window_size");
    const Vec2 size = Codec<Vec2>::Read(setting);
    if (size != glm::clamp(size, 16.f, 8192.f)) setting.Fail("a window's sides are from 16 to 8192 pixels");
    return size;
}

/// Pictures come and go with every scene. In mappings of their own their memory returns to the system, whereas the
/// allocator would soon move them to its heap, which then grows from song to song. Fixing that bound also fixes the
/// point at which a heap gives its free top back, which the allocator would otherwise have raised to twice the largest
/// block freed so far; the heaps of the picture decoders' threads would then each keep up to that much.
void KeepPicturesOffTheHeap() {
    constexpr int kSmallestPictureBytes = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kSmallestPictureBytes);
}

void Create(const char* title, Vec2 size, Uint32 flags) {
    KeepPicturesOffTheHeap();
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
    window = created;
}

/// The configured size, made smaller where the display would cut it off.
Vec2 SizeForDisplay() {
    constexpr float kUsableShare = 0.92f;  // leaves room for the title bar
    const Vec2 size = ConfiguredSize();
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || size.y <= static_cast<float>(display.h)) return size;
    return size * (static_cast<float>(display.h) * kUsableShare / size.y);
}

}  // namespace

void Window::Open(const char* title) {
    // The input layer makes fingers of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back to drawing offscreen, where nobody would see the game.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    Create(title, SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 135, 240);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    AtlasPage::preloading = true;
}

void Window::RequireContext() {
    if (window) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    Create("", ConfiguredSize(), SDL_WINDOW_HIDDEN);
}

void Window::Close() {
    if (!window) return;
    // The software rasterizer's threads end with the context, and those of its screen with the display, which goes
    // with the last window.
    KeepLibrariesLoaded();
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() { return window != nullptr; }

Vec2 Window::Size() {
    if (!window) return ConfiguredSize();
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return glm::max(Vec2(width, height), 2.f);
}

Rect Window::Letterbox(Vec2 size) {
    const Vec2 fit = size / Screen::kSize;
    const Vec2 canvas = glm::round(Screen::kSize * std::min(fit.x, fit.y));
    const Vec2 margin = glm::floor((size - canvas) / 2.f);
    return {margin, margin + canvas};
}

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
    static const bool finishes = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).starts_with("llvmpipe");
    }();
    return finishes;
}

void Window::ToggleFullScreen() {
    SDL_SetWindowFullscreen(window,
                            SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Screen::KeepAwake(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

int Screen::RefreshRate() {
    SDL_DisplayMode mode;
    const bool known = window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace vf
