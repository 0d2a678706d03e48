#include <emscripten/emscripten.h>

#include <string>
#include <unordered_set>

#include "platform/assets/asset_roots.h"
#include "platform/assets/assets.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

const fs::path kContentFolder = "/game";

// The page writes each file into the memory's file system as it comes, and counts those still to come.
EM_JS(bool, PageStillDownloads, (), { return (Module.filesToCome || 0) > 0; });

/// The files that the page had yet to download when the game started, which it listed in the content folder.
const std::unordered_set<std::string>& Coming() {
    static const std::unordered_set<std::string> coming = [] {
        const std::string list = ReadFile(kContentFolder / ".coming").value_or("");
        std::unordered_set<std::string> paths;
        for (std::string_view line : Split(list, '\n'))
            if (!line.empty()) paths.insert((kContentFolder / line).string());
        return paths;
    }();
    return coming;
}

}  // namespace

const std::array<fs::path, 2>& AssetRoots() {
    static const std::array<fs::path, 2> roots{kContentFolder / "assets", kContentFolder / "content"};
    return roots;
}

bool AssetComing(const fs::path& path) { return Coming().contains(path.string()); }

bool Assets::Arriving() { return PageStillDownloads(); }

}  // namespace vf
