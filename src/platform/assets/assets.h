#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

/// The packaged files, by relative path: what the content build made, then the content folder itself. Both lie beside
/// the program on the desktop; on the web the page downloads them. A path that would leave them names nothing. Safe on
/// any thread.
class Assets {
public:
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }

    /// Throws when there is no such file.
    static std::string Read(std::string_view path);

    /// The paths of all files below `folder` that end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

    /// Whether some are still on their way. On the web the game starts with what its first screen needs, and the rest
    /// follows while it runs; on the desktop all are there from the start. Only on the game's thread.
    static bool Arriving();
};

}  // namespace vf
