#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/routine.h"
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

    /// The last write of the main file failed, so the record in memory is newer than the file.
    static inline bool unsaved = false;
    /// Runs of failed writes so far, each from the first failure after a success: the player hears once of each.
    static inline int failedRuns = 0;

    static std::filesystem::path path();
    static std::filesystem::path backupPath();           ///< The last intact read of the main file.
    static std::filesystem::path emergencyBackupPath();  ///< The first backup ever taken.
    static std::filesystem::path deepBackupPath();       ///< The record before the last cloud load.

    /// These three log what goes wrong and always leave a usable record.
    static Save& SaveData();
    /// While `unsaved`, it first tries to write the record again, and keeps it rather than read an older file.
    static Save& LoadData();
    static void SetSaveData(Save saveData);

    /// Marks a record that the leaderboard has taken, so that its row is updated from then on, and saves if that is
    /// news, which it answers. A record that has gone meanwhile is passed over.
    template <class Record>
    static bool MarkUploaded(Record* record) {
        if (!record || std::exchange(record->Uploaded, true)) return false;
        SaveData();
        return true;
    }

    /// These three throw when a file cannot be written, and leave that file as it was.
    static Save& InternalSaveData(const std::filesystem::path& savePath);
    static void SaveBackup();
    static void SaveDeepBackup();

    /// Replaces the record by the file's; false when that has lost data. Throws, changing nothing, when the file cannot
    /// be read.
    static bool readFile(const std::filesystem::path& filePath);

    /// Ignores a status that is no higher than the present one. The caller saves.
    static void SetMetaStatus(MetaStatus newStatus);

    /// Copies the variables of `globalVarList` from the story engine. The caller saves.
    static void SaveStoryGlobals();

    // The sign-in (save_manager_sign_in.cpp) and the cloud copy (save_manager_cloud.cpp). An operation with a callback
    // calls it once, and tells the player how it goes in `GameState::debugMessage`. None of them saves a new token.

    static bool HasAuthToken() { return !save.authToken.empty() && save.authToken != kFailedToken; }
    static Task<bool> SignIn(std::function<void(bool)> callback);
    /// True when there is a token afterwards. A new one sets `GameState::freshToken`.
    static Task<bool> SignInAsync();

    /// These two sign in if need be, and give true once their request is on its way.
    static Task<bool> CloudSave(std::function<void(bool)> callback);
    /// The callback gets the host's reply, or nothing when the host was not asked.
    static Task<bool> CloudLoad(std::function<void(const std::optional<std::string>&)> callback);
    /// Replaces the record and the wardrobe by those of such a reply. False, with nothing changed, when it holds no
    /// sound record or that cannot be written.
    static bool InstallCloudCopy(std::string_view blob);
    /// Puts back the record from before the last cloud load. The caller reloads the wardrobe.
    static void CloudUndo();

    /// Whether the hourly limit allows another cloud save or load. Without network time none is limited or logged.
    static bool checkCloudTimes();
    static void logCloudTime();
    static void restoreCloudTimesBackup();

private:
    /// Stands for a token that could not be had.
    static constexpr std::string_view kFailedToken = "n/a";

    /// Reports a failure as that of `errand`.
    static Task<bool> SignInFor(std::string_view errand);
    static void LoginGamesService();
    static void OnGamesServiceLogin(const std::optional<std::string>& idToken);
    static bool Authenticate(const std::string& idToken);

    static inline std::string pendingIdToken;
};

}  // namespace vf
