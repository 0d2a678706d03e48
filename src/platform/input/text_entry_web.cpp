#include <emscripten/emscripten.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/input/text_entry.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/time/time.h"

// The page's element, in text_entry_web.js.
extern "C" void vf_text_entry_start();
extern "C" void vf_text_entry_stop();
extern "C" void vf_text_entry_offer(int frame, float left, float top, float right, float bottom);
extern "C" void vf_text_entry_show(const char* text);
extern "C" int vf_text_entry_closed();

namespace vf {
namespace {

/// Where a point of the canvas lies on the page's canvas element, in fractions of it from its top left.
Vec2 OnElement(Vec2 pixel) {
    const Vec2 size = Window::Size();
    const Rect canvas = Window::Letterbox(size);
    const Vec2 real = canvas.min + pixel / Screen::kSize * canvas.Size();
    return {real.x / size.x, 1 - real.y / size.y};
}

/// Queued as the desktop's text events are, in pieces that fit one, cut between characters.
void PushTyped(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        size_t length = std::min(text.size(), sizeof(event.text.text) - 1);
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
        std::memcpy(event.text.text, text.data(), length);
        SDL_PushEvent(&event);
        text.remove_prefix(length);
    }
}

}  // namespace

void TextEntry::Start() {
    SDL_StartTextInput();
    vf_text_entry_start();
}

void TextEntry::Stop() {
    SDL_StopTextInput();
    vf_text_entry_stop();
}

void TextEntry::Offer(const Rect& area) {
    const Vec2 topLeft = OnElement({area.min.x, area.max.y}), bottomRight = OnElement({area.max.x, area.min.y});
    vf_text_entry_offer(static_cast<int>(Time::Frame()), topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void TextEntry::Show(const std::string& text) { vf_text_entry_show(text.c_str()); }
bool TextEntry::TakeClosed() { return vf_text_entry_closed() != 0; }

}  // namespace vf

/// What the page's element took: its typing, pasting and composing, with `kErase` for each character it lost. The
/// text is the page's copy, which is freed here.
extern "C" EMSCRIPTEN_KEEPALIVE void VersefallTextEntered(char* text) {
    vf::PushTyped(text);
    std::free(text);
}
