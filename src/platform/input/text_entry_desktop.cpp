#include <SDL.h>

#include "platform/input/text_entry.h"
#include "platform/render/window.h"

namespace vf {

void TextEntry::Start() {
    if (Window::IsOpen()) SDL_StartTextInput();
}

void TextEntry::Stop() {
    if (Window::IsOpen()) SDL_StopTextInput();
}

// A desk's keyboard is always there, and its typing reaches whichever field has it.
void TextEntry::Offer(const Rect&) {}
void TextEntry::Show(const std::string&) {}
bool TextEntry::TakeClosed() { return false; }

}  // namespace vf
