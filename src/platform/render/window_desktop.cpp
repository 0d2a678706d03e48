#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/render/window_backend.h"

namespace vf {
namespace {

/// Keeps every library that is loaded now in memory until the process ends. Closing the display unloads the driver,
/// and the blocks that its globals still point at would then count as leaks.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

/// Pictures come and go with every scene. In mappings of their own their memory returns to the system, whereas the
/// allocator would soon move them to its heap, which then grows from song to song. Fixing that bound also fixes the
/// point at which a heap gives its free top back, which the allocator would otherwise have raised to twice the largest
/// block freed so far; the heaps of the picture decoders' threads would then each keep up to that much.
void WindowBackend::PrepareProcess() {
    constexpr int kSmallestPictureBytes = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kSmallestPictureBytes);
}

void WindowBackend::StartVideo() {
    // Left to itself SDL falls back to drawing offscreen, where nobody would see the game.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
}

/// The configured size, made smaller where the display would cut it off.
Vec2 WindowBackend::OpeningSize(Vec2 configured) {
    constexpr float kUsableShare = 0.92f;  // leaves room for the title bar
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || configured.y <= static_cast<float>(display.h))
        return configured;
    return configured * (static_cast<float>(display.h) * kUsableShare / configured.y);
}

/// The software rasterizer's threads end with the context, and those of its screen with the display, which goes with
/// the last window.
void WindowBackend::BeforeClose() { KeepLibrariesLoaded(); }

void Window::ToggleFullScreen() {
    SDL_Window* window = OpenWindow();
    SDL_SetWindowFullscreen(window,
                            SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Screen::KeepAwake(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

int Screen::RefreshRate() {
    SDL_Window* window = OpenWindow();
    SDL_DisplayMode mode;
    const bool known = window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace vf
