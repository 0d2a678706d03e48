#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The privacy policy and the licence terms are the game's own, and ship with it as web pages in both languages.
namespace vf {

/// The packaged page `name` in the language in use, or in English when it has no version in that language.
std::optional<std::filesystem::path> OwnPage(std::string_view name);

/// What a title link opens: the address in the product setting, or else the packaged page. False when it has neither.
bool OpenLinkPage(std::string_view setting, std::string_view ownPage);

}  // namespace vf
