#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/base/log.h"
#include "platform/services/system_browser.h"

namespace vf {

bool system_browser::Show(const std::string& address) {
    // SDL hands the address to xdg-open as one argument, without a shell.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warn("Could not open the browser: {}", SDL_GetError());
    return false;
}

std::string system_browser::PageAddress(const std::filesystem::path& file) { return "file://" + EscapePath(file); }

}  // namespace vf
