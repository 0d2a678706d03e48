#pragma once

#include <array>
#include <filesystem>

namespace vf {

/// The folders that `Assets` looks in, in order: what the content build made, then the content folder.
const std::array<std::filesystem::path, 2>& AssetRoots();

/// Whether a file below those folders is on its way, though not there yet: on the web, whose page downloads the
/// content while the game runs. A scene may name such a file; reading it before it comes finds nothing.
bool AssetComing(const std::filesystem::path& path);

}  // namespace vf
