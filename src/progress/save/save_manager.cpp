/*
 * Loads and writes the game's one live record and keeps it usable when files go missing or bad.
 * `LoadData` sorts the main file into intact, lost data, unreadable or missing, and the last three
 * each have a recovery step that turns to the backup file. Reads here go through `readFile` and
 * writes of the record through `InternalSaveData`; both throw, and the `Try` helpers and
 * `SaveData` turn that into logs and results. The static `save` is shared throughout, and a read
 * replaces it at once, so a caller that may want the old one must copy it first.
 */
#include "progress/save/save_manager.h"

#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/base/log.h"
#include "platform/novel/novel.h"
#include "platform/reflect/schema.h"
#include "platform/storage/files.h"
#include "progress/save/save_format.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

/// Zadadu's bond stops here when he leaves the stage.
constexpr int kDepartureBondLevel = 22;

enum class ReadResult { Intact, LostData, Unreadable };

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool TryWrite(const fs::path& file, std::string_view bytes) try {
    ReplaceFile(file, bytes);
    return true;
} catch (const std::system_error&) {
    return false;
}

/// Sets a file aside before a later save replaces it, without displacing one that was set aside before.
void KeepUnreadable(const fs::path& file) try {
    const auto bytes = ReadSaveFile(file);
    for (int number = 1;; ++number) {
        // The names run `gamesave.save.unreadable`, `gamesave.save.unreadable2`,
        // `gamesave.save.unreadable3`, until one is free.
        const fs::path kept = fs::path(file) += ".unreadable" + (number > 1 ? std::to_string(number) : "");
        if (Exists(kept)) {
            // The same damaged bytes, met again on a later load, are not kept twice.
            if (bytes && ReadSaveFile(kept) == bytes) return;
            continue;
        }
        // Moving it works even when it cannot be read or the disk is full, and leaves a pipe, a device or a huge file
        // unread.
        if (!bytes || !TryWrite(kept, *bytes)) fs::rename(file, kept);
        return Log::Warn("The unreadable file is kept as {}", kept.string());
    }
} catch (const std::exception& error) {
    Log::Error("The unreadable file could not be kept: {}", error.what());
}

// When this gives `Unreadable`, `SaveManager::save` is still what it was; after `LostData` it is
// already the incomplete file's record.
ReadResult TryRead(const fs::path& file) try {
    return SaveManager::readFile(file) ? ReadResult::Intact : ReadResult::LostData;
} catch (const std::exception& error) {
    Log::Error("{}: {}", file.string(), error.what());
    KeepUnreadable(file);
    return ReadResult::Unreadable;
}

void TryBackup() try { SaveManager::SaveBackup(); } catch (const std::exception& error) {
    Log::Error("Backup save failed.");
    Log::Error("{}", error.what());
}

/// With no usable main file, whatever the backup holds is better than a new record.
void FallBackToBackup() {
    // On `Unreadable` the record stays the fresh one that both callers set beforehand, and that is
    // what gets written below.
    const ReadResult result = TryRead(SaveManager::backupPath());
    if (result == ReadResult::LostData) Log::Warn("Backup save restored, however lost data detected.");
    if (result == ReadResult::Unreadable) Log::Error("Backup save could not be restored.");
    SaveManager::SaveData();
}

/// A main file that has lost data gives way to an intact backup only.
void RecoverLostData() {
    if (!Exists(SaveManager::backupPath())) return;
    Log::Warn("Lost save data detected, attempting to restore from backup.");
    // `TryRead` overwrites the record even when the backup has lost data too, hence the copy to
    // return to.
    Save kept = SaveManager::save;
    switch (TryRead(SaveManager::backupPath())) {
        case ReadResult::Intact: SaveManager::SaveData(); return;
        case ReadResult::LostData: Log::Warn("Lost backup data detected, reverting save data."); break;
        case ReadResult::Unreadable: Log::Error("Backup save could not be restored."); break;
    }
    SaveManager::save = std::move(kept);
}

void RecoverUnreadableFile() {
    SaveManager::save = Save();
    Log::Error("Save could not be restored.");
    if (!Exists(SaveManager::backupPath())) return;
    Log::Info("Attempting to restore from backup save.");
    FallBackToBackup();
}

void RecoverMissingFile() {
    if (!Exists(SaveManager::backupPath())) return SaveManager::SetSaveData(Save());
    SaveManager::save = Save();
    Log::Warn("Savefile not found, restoring backup.");
    FallBackToBackup();
}

void ReplaceBetaSave() {
    Log::Info("Beta save detected.");
    Save fresh;
    fresh.legacySave = true;
    SaveManager::SetSaveData(std::move(fresh));
}

// Runs while `metaStatus` still holds the former stage, and only on a step to HITORI itself: going
// straight from ZADADU to BOTH skips it.
void HandStageToHitori() {
    if (Folder* folder = Wardrobe::getFolder("Zadadu")) folder->capLevel(kDepartureBondLevel);
    if (Outfit* outfit = Wardrobe::getOutfitByName("Hitori", "Black Heart")) outfit->unlock();
    Wardrobe::removeZadadu();
}

}  // namespace

Save SaveManager::save;

// Functions that return a reference or take a path are wrapped in lambdas that drop the result or
// accept a string; the others are registered directly.
void SaveManager::Describe(Schema<SaveManager>& s) {
    s.Field("save", &save);
    s.Field("unsaved", &unsaved);
    s.Field("failedRuns", &failedRuns);
    s.Property("path", [] { return path().string(); });
    s.Property("backupPath", [] { return backupPath().string(); });
    s.Property("emergencyBackupPath", [] { return emergencyBackupPath().string(); });
    s.Property("deepBackupPath", [] { return deepBackupPath().string(); });
    s.Operation("SaveData", [] { SaveData(); });
    s.Operation("LoadData", [] { LoadData(); });
    s.Operation("InternalSaveData", [](const std::string& savePath) { InternalSaveData(savePath); });
    s.Operation("readFile", [](const std::string& filePath) { return readFile(filePath); });
    s.Operation("SetSaveData", &SetSaveData);
    s.Operation("SaveBackup", &SaveBackup);
    s.Operation("SaveDeepBackup", &SaveDeepBackup);
    s.Operation("SetMetaStatus", &SetMetaStatus);
    s.Operation("SaveStoryGlobals", &SaveStoryGlobals);
    s.Operation("HasAuthToken", &HasAuthToken);
    s.Operation("checkCloudTimes", &checkCloudTimes);
    s.Operation("logCloudTime", &logCloudTime);
    s.Operation("CloudUndo", &CloudUndo);
}

fs::path SaveManager::path() { return DataFolder() / "gamesave.save"; }
fs::path SaveManager::backupPath() { return DataFolder() / "backupsave.save"; }
fs::path SaveManager::emergencyBackupPath() { return DataFolder() / "precloudbackup.save"; }
fs::path SaveManager::deepBackupPath() { return DataFolder() / "cloudrestore.save"; }

Save& SaveManager::SaveData() try {
    InternalSaveData(path());
    unsaved = false;
    return save;
} catch (const std::exception& error) {
    Log::Error("The game could not be saved: {}", error.what());
    // Counts a run once: failure, failure, success, failure adds 2, since only a failure that
    // finds `unsaved` false is counted.
    if (!std::exchange(unsaved, true)) ++failedRuns;
    return save;
}

Save& SaveManager::LoadData() {
    // Reading a file older than the record would undo what the player did since it was written.
    if (unsaved && (SaveData(), unsaved)) {
        // The retry in the condition failed as well; had it worked, the load would go on and read
        // the file just written.
        Log::Warn("The save file is older than the game in memory, which is kept until it can be written.");
        return save;
    }
    if (Exists(path())) {
        switch (TryRead(path())) {
            // A load renews the backup only from an intact main file, so a damaged one does not
            // displace good data.
            case ReadResult::Intact: TryBackup(); break;
            case ReadResult::LostData: RecoverLostData(); break;
            case ReadResult::Unreadable: RecoverUnreadableFile(); break;
        }
    } else {
        RecoverMissingFile();
    }
    // Tested after any recovery, because the backup may also hold such a record. The replacement
    // has `betaSave` false, so once it is written the next load does not repeat this.
    if (save.betaSave) ReplaceBetaSave();
    return save;
}

void SaveManager::SetSaveData(Save saveData) {
    save = std::move(saveData);
    SaveData();
}

Save& SaveManager::InternalSaveData(const fs::path& savePath) {
    Log::Info("{}", savePath.string());
    fs::create_directories(savePath.parent_path());
    // Encoding comes first, as the argument, so a record that cannot be encoded throws before the
    // file is touched.
    ReplaceFile(savePath, EncodeSave(save));
    return save;
}

void SaveManager::SaveBackup() {
    InternalSaveData(backupPath());
    if (!Exists(emergencyBackupPath())) InternalSaveData(emergencyBackupPath());
}

void SaveManager::SaveDeepBackup() { InternalSaveData(deepBackupPath()); }

bool SaveManager::readFile(const fs::path& filePath) {
    const auto bytes = ReadSaveFile(filePath);
    if (!bytes) throw std::runtime_error("the file cannot be opened, is no plain file or is too large for a save");
    DecodedSave decoded = DecodeSave(*bytes);
    // Assigned only once decoding has succeeded, which is what lets a failed read leave the record
    // alone.
    save = std::move(decoded.save);
    return decoded.intact;
}

void SaveManager::SetMetaStatus(MetaStatus newStatus) {
    if (save.metaStatus >= newStatus) return;
    if (newStatus == MetaStatus::HITORI) HandStageToHitori();
    save.metaStatus = newStatus;
}

void SaveManager::SaveStoryGlobals() {
    for (const std::string_view global : globalVarList) {
        const std::string name(global);
        // A variable that is not found is stored as "0", which also overwrites a value kept from
        // before.
        save.storyGlobals[name] = Novel::Variables().Find(name).value_or("0");
    }
}

}  // namespace vf
