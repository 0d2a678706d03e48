/*
 * Sends the record to the web host, puts a fetched copy in its place, and can undo that.
 * `CloudSave` and `CloudLoad` pass the hourly limit and the sign-in before they hand over to
 * `SQLHandler`. `CloudLoad` first stores the old record in the deep backup and the list of
 * operation times in `GameState::cloudTimesBackup`; `InstallCloudCopy` relies on that list, and
 * `CloudUndo` on that file. Both replace the record through `Install`, so a write that fails
 * leaves the former one in place.
 */
#include <chrono>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"
#include "platform/storage/files.h"
#include "progress/save/cloud_blob.h"
#include "progress/save/save_format.h"
#include "progress/save/save_manager.h"
#include "progress/time/time_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

constexpr size_t kOperationsPerHour = 3;

void Report(std::string_view key) { GameState::debugMessage = Locale::Text(key); }

std::optional<Date> NetworkDate() {
    const double now = TimeManager::NTPTime();
    return now == TimeManager::kNoTime ? std::nullopt : std::optional(TimeManager::ParseDate(now));
}

/// Announces an operation, or that the hourly limit refuses it.
bool Begin(std::string_view announcement) {
    const bool allowed = SaveManager::checkCloudTimes();
    Report(allowed ? announcement : "online.overuse");
    return allowed;
}

void TryDeepBackup() try { SaveManager::SaveDeepBackup(); } catch (const std::exception& error) {
    Log::Error("Deep backup save failed.");
    Log::Error("{}", error.what());
}

/// Makes `record` the player's, but for the hourly limit, which goes on counting this device's operations. Throws,
/// changing nothing, when it cannot be written.
void Install(Save record) {
    Save former = std::exchange(SaveManager::save, std::move(record));
    try {
        // Set before writing, so that the file carries this device's list too. The write uses
        // `InternalSaveData` because it throws; `SaveData` would only log the failure, and the
        // former record would not come back.
        SaveManager::restoreCloudTimesBackup();
        SaveManager::InternalSaveData(SaveManager::path());
    } catch (...) {
        SaveManager::save = std::move(former);
        throw;
    }
}

}  // namespace

bool SaveManager::checkCloudTimes() {
    const auto now = NetworkDate();
    if (!now) return true;
    const double oldest = TimeManager::ToMilliseconds(*now - std::chrono::hours(1));
    // At 12:00, times of 10:50, 11:10 and 11:30 lose the first and leave two, under three, so
    // another operation is allowed; a third within the hour would refuse it. A time exactly one
    // hour old still counts.
    std::erase_if(save.cloudTimes, [oldest](double time) { return time < oldest; });
    return save.cloudTimes.size() < kOperationsPerHour;
}

void SaveManager::logCloudTime() {
    if (const auto now = NetworkDate()) save.cloudTimes.push_back(TimeManager::ToMilliseconds(*now));
}

void SaveManager::restoreCloudTimesBackup() { save.cloudTimes = GameState::cloudTimesBackup; }

Task<bool> SaveManager::CloudSave(std::function<void(bool)> callback) {
    const bool allowed = Begin("online.saving");
    if (!allowed || !co_await SignInFor("Cloud save")) {
        callback(false);
        co_return false;
    }

    // Both the handler and the failure path below end here, so the message and the callback stay
    // together.
    const auto finish = [callback](bool success) {
        if (!success) {
            Report("online.saveFailed");
            Log::Warn("Cloud save failed.");
        }
        callback(success);
    };
    try {
        // `SaveData` returns the record even when the disk write fails, so the upload packs what
        // is in memory.
        const std::string blob = PackCloudBlob(SaveData());
        SQLHandler::CloudSave(blob, save.HasCloudSaved, finish);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    finish(false);
    co_return false;
}

Task<bool> SaveManager::CloudLoad(std::function<void(const std::optional<std::string>&)> callback) {
    const bool allowed = Begin("online.loading");
    if (allowed) {
        GameState::cloudTimesBackup = save.cloudTimes;
        TryDeepBackup();
    }
    if (!allowed || !co_await SignInFor("Cloud load")) {
        callback(std::nullopt);
        co_return false;
    }
    SQLHandler::CloudLoad(std::move(callback));
    co_return true;
}

bool SaveManager::InstallCloudCopy(std::string_view blob) {
    std::optional<Save> record = UnpackCloudBlob(blob);
    if (!record) return false;
    // A player's first copy was packed before it had been stored.
    record->HasCloudSaved = true;
    try {
        Install(std::move(*record));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // Asking for the time may store the wardrobe, which by then has to be the new one.
    Wardrobe::loadOutfitData();
    // `Install` has put the earlier list back, so this load is added to it and then saved.
    logCloudTime();
    SaveData();
    return true;
}

void SaveManager::CloudUndo() try {
    if (std::error_code ignored; !std::filesystem::exists(deepBackupPath(), ignored)) return;
    Log::Info("Restoring to before cloud load.");
    // Taken from the present record, so the undo does not give back operations already counted.
    GameState::cloudTimesBackup = save.cloudTimes;
    DecodedSave restored = DecodeSave(ReadSaveFile(deepBackupPath()).value_or(""));
    if (!restored.intact) return Log::Warn("Lost backup data detected, reverting save data.");
    Install(std::move(restored.save));
    Report("online.reverted");
} catch (const std::exception& error) {
    Log::Error("Backup save could not be restored.");
    Log::Error("{}", error.what());
}

}  // namespace vf
