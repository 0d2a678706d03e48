/*
 * Finds a packaged page for a link by name and language, and opens either the address from the
 * settings or that page.
 */
#include "menus/title/own_pages.h"

#include <fmt/core.h>

#include "platform/assets/assets.h"
#include "platform/assets/product_settings.h"
#include "platform/locale/locale.h"
#include "platform/services/browser.h"

namespace vf {

std::optional<std::filesystem::path> OwnPage(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // With "ja" in use, "privacy" tries pages/privacy.ja.html first and then
    // pages/privacy.en.html. If neither is found, the result is empty.
    if (auto page = Assets::Locate(fmt::format("pages/{}.{}.html", name, Locale::Current()))) return page;
    return Assets::Locate(fmt::format("pages/{}.en.html", name));
}

bool OpenLinkPage(std::string_view setting, std::string_view ownPage) {
    if (const std::string address = ProductSettings::Text(setting); !address.empty()) return Browser::Open(address);
    const auto page = OwnPage(ownPage);
    // The page is tested first, so an empty result is never dereferenced.
    return page && Browser::OpenFile(*page);
}

}  // namespace vf
