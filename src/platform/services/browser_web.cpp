#include <emscripten/em_js.h>

#include "platform/services/system_browser.h"

namespace vf {
namespace {

/// The content's files are in the page's own file system under this folder, as the site serves them at its root.
constexpr std::string_view kSiteFolder = "/game/";

// A new tab that cannot reach back into the game's page.
EM_JS(void, OpenTab, (const char* address), { window.open(UTF8ToString(address), '_blank', 'noopener'); });

}  // namespace

// With noopener the browser tells nothing of the new tab, not even whether it was blocked.
bool system_browser::Show(const std::string& address) {
    OpenTab(address.c_str());
    return true;
}

/// Relative, so that the page's own address gives the host: a site served below a folder works too.
std::string system_browser::PageAddress(const std::filesystem::path& file) {
    const std::string path = file.string();
    return path.starts_with(kSiteFolder) ? EscapePath(path.substr(kSiteFolder.size())) : "";
}

}  // namespace vf
