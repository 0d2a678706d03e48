/*
 * Turns relative asset paths into files by trying the roots in order, so a file in an earlier root
 * hides its namesake in a later one.
 */
#include "platform/assets/assets.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/assets/asset_roots.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// Compares whole path components: "a/../b" is refused although it would stay inside, while "a..b"
// passes.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::count(path, fs::path("..")) == 0; }

}  // namespace

std::optional<fs::path> Assets::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : AssetRoots())
        if (std::error_code ignored; fs::is_regular_file(root / path, ignored)) return root / path;
    // A second pass, so that a file already present in any root wins over one still to come.
    for (const fs::path& root : AssetRoots())
        if (AssetComing(root / path)) return root / path;
    return std::nullopt;
}

std::string Assets::Read(std::string_view path) {
    if (const auto file = Locate(path))
        if (auto bytes = ReadFile(*file)) return std::move(*bytes);
    // Also reached when Locate names a file that is still on its way and can't be read yet.
    throw std::runtime_error(fmt::format("there is no asset '{}'", path));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges one found under both roots.
    std::set<std::string> paths;
    for (const fs::path& root : AssetRoots()) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                paths.insert(entry.path().lexically_relative(root));
    }
    return {paths.begin(), paths.end()};
}

}  // namespace vf
