/*
 * Turns a `Save` into file bytes and back, and brings older records up to date on the way in.
 * `EncodeSave` proves its output by decoding it, while `DecodeSave` decodes, judges completeness,
 * fills gaps and migrates, in that order. Neither touches a file; `ReadSaveFile` does, with a size
 * cap.
 */
#include "progress/save/save_format.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/reflect/schema.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf/limits.h"
#include "platform/storage/nrbf/nrbf.h"
#include "progress/save/wardrobe_records.h"

namespace vf {
namespace {

constexpr std::string_view kLibraryName = "Versefall";

constexpr int kEndingSeen = 6;
constexpr int kFinalChapterDone = 3;

/// Before version 1, a conversation was listed once for each language it was played in.
void MergeLanguages(std::vector<std::string>& scripts) {
    constexpr std::string_view kSuffix = "_JP";
    std::set<std::string> seen;
    // The list is emptied first and refilled in order, the first mention keeping its place:
    // "a_JP", "b", "a" becomes "a", "b".
    for (std::string& script : std::exchange(scripts, {})) {
        if (script.ends_with(kSuffix)) script.resize(script.size() - kSuffix.size());
        if (seen.insert(script).second) scripts.push_back(std::move(script));
    }
}

/// Version 2 renamed one conversation.
void RenameArcadeScript(std::vector<std::string>& scripts) {
    constexpr std::string_view kNewName = "mallarcade-2-11-1001";
    const auto old = std::ranges::find(scripts, "mallarcade-2-11-1100");
    if (old == scripts.end()) return;
    scripts.erase(old);
    // A list that already has the new name just loses the old one.
    if (std::ranges::find(scripts, kNewName) == scripts.end()) scripts.emplace_back(kNewName);
}

void Migrate(Save& save) {
    if (save.JokerName.empty()) save.JokerName = save.Username;
    if (save.Chapter6Ready == kEndingSeen) save.Chapter6Progress = kFinalChapterDone;
    // Suffixes go before the rename, so that "mallarcade-2-11-1100_JP" from version 0 is found
    // under its plain name.
    if (save.version < 1) MergeLanguages(save.areaScripts);
    if (save.version < 2) RenameArcadeScript(save.areaScripts);
    save.version = Save::kVersion;
}

}  // namespace

std::optional<std::string> ReadSaveFile(const std::filesystem::path& path) {
    return ReadFile(path, nrbf::kMaxStreamBytes);
}

std::string EncodeSave(const Save& save) {
    std::string bytes = nrbf::Encode(TypeOf<Save>(), &save, kLibraryName);
    // Reading it back is the one sure test that the reader's limits hold, as they must for a file that replaces one.
    Save readBack;
    nrbf::Decode(TypeOf<Save>(), &readBack, bytes);
    return bytes;
}

DecodedSave DecodeSave(std::string_view bytes) {
    Save save;
    const std::set<std::string> absent = nrbf::Decode(TypeOf<Save>(), &save, bytes);
    auto& records = save.wardrobeRecords;
    // Judged on what the file held, before the next step puts in empty wardrobe records.
    const bool intact = records && records->wardrobe && records->songFolders && !absent.contains("songRecords");

    if (!records) records = std::make_shared<WardrobeRecords>();
    save.lacksSettings = absent.contains("settings");
    save.lacksExSettings = absent.contains("exSettings");
    if (save.lacksSettings) save.settings = {};
    if (save.lacksExSettings) save.exSettings = {};
    Migrate(save);
    return {std::move(save), intact};
}

}  // namespace vf
