#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file that only its owner can read. Whenever the process dies, the path holds the old bytes or the new.
/// Throws `std::system_error` and leaves the old file as it was when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the player's own files are: the user's XDG data directory unless another was set.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

}  // namespace vf
