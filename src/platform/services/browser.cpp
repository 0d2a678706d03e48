#include "platform/services/browser.h"

#include <algorithm>
#include <system_error>

#include <fmt/core.h>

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

/// Letters, digits and the marks that a path may hold as they are; everything else is escaped byte by byte.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

bool Hand(const std::string& address) {
    Browser::lastUrl = address;
    // SDL hands the address to xdg-open as one argument, without a shell.
    if (Browser::headless || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warn("Could not open the browser: {}", SDL_GetError());
    return false;
}

}  // namespace

void Browser::Describe(Schema<Browser>& s) { s.Field("lastUrl", &lastUrl); }

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warn("Not a web address: \"{}\"", url);
        return false;
    }
    return Hand(url);
}

bool Browser::OpenFile(const std::filesystem::path& page) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(page, error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        Log::Warn("There is no page at \"{}\"", page.string());
        return false;
    }
    return Hand(FileAddress(file));
}

}  // namespace vf
