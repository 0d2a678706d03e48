/*
 * Places both asset folders beside the executable, found through Linux's /proc/self/exe, so the
 * working directory doesn't matter. Here no file is ever awaited.
 */
#include "platform/assets/asset_roots.h"
#include "platform/assets/assets.h"

namespace vf {

const std::array<std::filesystem::path, 2>& AssetRoots() {
    static const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    static const std::array roots{programFolder / "assets", programFolder / "content"};
    return roots;
}

bool AssetComing(const std::filesystem::path&) { return false; }

bool Assets::Arriving() { return false; }

}  // namespace vf
