#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "progress/save/save.h"

namespace vf {

/// Owns the save record and its four files in the data folder (docs/save.md).
class SaveManager {
public:
    static void Describe(Schema<SaveManager>& s);

    /// Change it directly, then call `SaveData`. Most scenes read the file again when they start, which drops unsaved
    /// changes and ends every pointer into the record.
    static Save save;

    /// The story variables that are kept in `Save::storyGlobals`.
    static constexpr std::array<std::string_view, 12> globalVarList = {
        "G_solidarity", "G_family", "G_bondC", "G_bondD",   "G_bondH",   "G_bondS",
        "G_hakuH",      "G_hakuJ",  "G_hakuR", "G_visit32", "G_split32", "G_date41"};

    static std::filesystem::path path();
    static std::filesystem::path backupPath();           ///< The last intact read of the main file.
    static std::filesystem::path emergencyBackupPath();  ///< The first backup ever taken.
    static std::filesystem::path deepBackupPath();       ///< The record before the last cloud load.

    /// These three log what goes wrong and always leave a usable record.
    static Save& SaveData();
    static Save& LoadData();
    static void SetSaveData(Save saveData);

    /// These three throw when a file cannot be written, and leave that file as it was.
    static Save& InternalSaveData(const std::filesystem::path& savePath);
    static void SaveBackup();
    static void SaveDeepBackup();

    /// Replaces the record by the file's; false when that has lost data. Throws, changing nothing, when the file cannot
    /// be read.
    static bool readFile(const std::filesystem::path& filePath);

    static bool HasAuthToken() { return !save.authToken.empty() && save.authToken != "n/a"; }

    /// Ignores a status that is no higher than the present one. The caller saves.
    static void SetMetaStatus(MetaStatus newStatus);

    /// `storyVariable` gives the value of a variable of the story engine, if it has one. The caller saves.
    static void SaveStoryGlobals(const std::function<std::optional<std::string>(const std::string&)>& storyVariable);
};

}  // namespace vf
