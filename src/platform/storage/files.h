#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// The bytes of a plain file of at most `largest` bytes, or nothing when it is missing, cannot be read, is longer or is
/// something else: a pipe, a device or a folder is not even opened, so that reading can neither block nor run on.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Writes a file that only its owner can read. Whenever the process dies, the path holds the old bytes or the new.
/// Throws `std::system_error` and leaves the old file as it was when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the player's own files are: the user's XDG data directory unless another was set.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

/// How many runs of refused writes have begun where the data folder is kept, when that is not the folder itself: the
/// browser holds the folder in memory and stores it in its own storage, which may refuse when it is full. A run ends
/// with the next write that is stored. None on the desktop, whose writes fail as they are made.
int StoreRefusals();

}  // namespace vf
