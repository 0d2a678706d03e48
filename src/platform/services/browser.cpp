/*
 * Checks what is to be opened before the system's browser gets it. Open accepts web addresses and
 * OpenFile turns an existing file into an address; both end in Hand, which records it and, unless
 * headless, shows it.
 */
#include "platform/services/browser.h"

#include <algorithm>
#include <system_error>

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/reflect/schema.h"
#include "platform/services/system_browser.h"

namespace vf {
namespace {

bool IsWebAddress(const std::string& url) {
    // Unsigned, so UTF-8 bytes above 127 pass; as negative chars they would fail. Spaces and
    // control characters below them are refused.
    const bool unbroken = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' '; });
    return unbroken && (url.starts_with("https://") || url.starts_with("http://"));
}

bool Hand(const std::string& address) {
    Browser::lastUrl = address;
    return Browser::headless || system_browser::Show(address);
}

}  // namespace

std::string system_browser::EscapePath(const std::string& path) {
    std::string escaped;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two
        // escapes.
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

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
    // Gives an absolute path with symbolic links resolved, and sets `error` if nothing is there.
    const std::filesystem::path file = std::filesystem::canonical(page, error);
    const std::string address =
        error || !std::filesystem::is_regular_file(file, error) ? "" : system_browser::PageAddress(file);
    if (address.empty()) {
        Log::Warn("There is no page at \"{}\"", page.string());
        return false;
    }
    return Hand(address);
}

}  // namespace vf
