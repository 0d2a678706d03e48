#include "platform/services/browser.h"

#include <algorithm>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/base/log.h"
#include "platform/reflect/schema.h"

namespace vf {
namespace {

bool IsWebAddress(const std::string& url) {
    const bool unbroken = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' '; });
    return unbroken && (url.starts_with("https://") || url.starts_with("http://"));
}

}  // namespace

void Browser::Describe(Schema<Browser>& s) { s.Field("lastUrl", &lastUrl); }

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warn("Not a web address: \"{}\"", url);
        return false;
    }
    lastUrl = url;
    // SDL hands the address to xdg-open as one argument, without a shell.
    if (headless || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warn("Could not open the browser: {}", SDL_GetError());
    return false;
}

}  // namespace vf
