#pragma once

#include <filesystem>
#include <string>

namespace vf {

/// What each backend does for `Browser`.
namespace system_browser {

/// Hands a checked address over. False when that failed, having logged why.
bool Show(const std::string& address);

/// The address of a page that the program ships, an existing file given by its canonical path; empty when the browser
/// cannot reach it.
std::string PageAddress(const std::filesystem::path& file);

/// Letters, digits and the marks that a path may hold as they are; everything else is escaped byte by byte.
std::string EscapePath(const std::string& path);

}  // namespace system_browser
}  // namespace vf
