/*
 * Walks the saved records and writes them to the leaderboards one after another, as a routine
 * spread over many frames. `OnUpdate` or the operation starts the run through `BulkUpload`. For
 * each write the routine calls `Lock`, sends, and waits until a callback calls `Unlock`, which
 * also keeps the tally of failures. That tally decides whether the run gives up early and whether
 * `scoresUploaded` is set at its end.
 */
#include "results/online/score_uploader.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/locale/locale.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

/// A copy, since a cloud load may replace the records between two writes.
template <class Record>
std::vector<std::string> KeysOf(const OrderedMap<std::string, Record>& records) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : records) keys.push_back(key);
    return keys;
}

template <class Record>
void MarkUploaded(Record* record) {
    if (SaveManager::MarkUploaded(record)) Log::Info("Marked as uploaded - future queries will update");
    Log::Info("Done updating");
}

/// Rows carry the player's title, which the title screen has not loaded. The load reads the save file, so a new token
/// has to be in it.
void LoadWardrobe() {
    if (Wardrobe::loaded) return;
    SaveManager::SaveData();
    Wardrobe::loadOutfitData();
}

}  // namespace

void ScoreUploader::Describe(Schema<ScoreUploader>& s) {
    s.Field("blocker", &ScoreUploader::blocker);
    s.Field("uploadButton", &ScoreUploader::uploadButton);
    s.Field("locked", &ScoreUploader::locked);
    s.Operation("BulkUpload", &ScoreUploader::BulkUpload);
}

void ScoreUploader::OnUpdate() {
    // `std::exchange` reads and clears the flag in one go, so one sign-in sets off one attempt and
    // not one in each frame.
    if (std::exchange(GameState::freshToken, false)) BulkUpload();
    uploadButton->interactable = !SaveManager::save.scoresUploaded;
}

void ScoreUploader::BulkUpload() {
    // A second run beside the first would share `locked` and the tallies with it, so a run in
    // progress turns the call into nothing.
    if (!run.IsRunning() && !SaveManager::save.scoresUploaded) run = Start(BulkUploadQM());
}

Routine ScoreUploader::BulkUploadQM() {
    if (!SaveManager::HasAuthToken()) {
        GameState::debugMessage = Locale::Text("online.loggingIn");
        // The fresh token of a sign-in starts the run.
        if (!co_await SaveManager::SignInAsync()) GameState::debugMessage = Locale::Text("online.signInFailed");
        co_return;
    }
    blocker->SetActive(true);
    const std::string announcement = GameState::debugMessage = Locale::Text("online.uploading");
    LoadWardrobe();
    secondsInVain = 0;
    // A record that the cloud brings meanwhile has scores of its own.
    for (int walked = -1; std::exchange(walked, GameState::WardrobeLoadedCount) != GameState::WardrobeLoadedCount;) {
        // With a count of 0, the loop first compares -1 with 0 and lets a pass run. It then
        // compares 0 with the count of that moment, so another pass follows if the count has
        // changed meanwhile. A new pass sends the records again, so earlier failures are
        // forgotten, unless patience has run out and nothing more will be sent.
        allArrived = !HasGivenUp();
        co_await UploadSongRecords();
        co_await UploadArcadeRecords();
    }
    // Once true, this turns the button off and makes `BulkUpload` do nothing, so it is set from
    // the last pass alone.
    SaveManager::save.scoresUploaded = allArrived;
    SaveManager::SaveData();
    // A cloud save or load that signed in, and so set this run off, may have reported by now. That matters more.
    if (GameState::debugMessage == announcement)
        GameState::debugMessage = Locale::Text(allArrived ? "online.uploaded" : "online.uploadFailed");
    blocker->SetActive(false);
}

Routine ScoreUploader::UploadSongRecords() {
    for (const std::string& key : KeysOf(SaveManager::save.songRecords)) {
        if (HasGivenUp()) break;
        // Looked up anew, because the record may have gone while an earlier write was awaited.
        const SongRecord* record = SaveManager::save.songRecords.Find(key);
        // The last character of a key is the difficulty: "abc2" stands for the song "abc" and
        // difficulty 2.
        const auto difficulty = key.empty() ? std::nullopt : ParseInt(key.substr(key.size() - 1));
        if (!record || !difficulty) continue;
        Log::Info("{} {}", key, record->BestTotalScore);
        // This has to come before the write. Without a token `WriteQM` calls back before it
        // returns, and a lock set after that would not be released.
        Lock();
        SQLHandler::WriteQM(*record, key.substr(0, key.size() - 1), *difficulty,
                            std::bind_front(&ScoreUploader::UploadCallback, this));
        co_await Until([this] { return !locked; });
    }
}

Routine ScoreUploader::UploadArcadeRecords() {
    for (const std::string& payload : Wardrobe::wardrobeRecords->brelRecords)
        Log::Info("{} holds {} records", payload, Wardrobe::brelConvert(payload).size());
    for (const std::string& key : KeysOf(SaveManager::save.brelRecords)) {
        if (HasGivenUp()) break;
        Log::Info("{}", key);
        Lock();
        Wardrobe::brelHandle(key, std::bind_front(&ScoreUploader::UploadBXCallback, this));
        co_await Until([this] { return !locked; });
    }
}

void ScoreUploader::UploadCallback(const std::string& songDiffCode, bool success) {
    Unlock(success);
    // The callback gets a key and not a pointer, since the record may have been replaced while the
    // write was under way.
    if (success) return MarkUploaded(SaveManager::save.songRecords.Find(songDiffCode));
    Log::Warn("Failed to upload {} - try again later", songDiffCode);
}

void ScoreUploader::UploadBXCallback(const std::string& songDiffCode, bool success) {
    Unlock(success);
    if (success) return MarkUploaded(SaveManager::save.brelRecords.Find(songDiffCode));
    Log::Warn("Failed to upload BX {} - try again later", songDiffCode);
}

void ScoreUploader::Lock() {
    locked = true;
    lockedAt = Time::Real();
}

void ScoreUploader::Unlock(bool success) {
    locked = false;
    if (success) return;
    allArrived = false;
    // Time on successful writes is not counted. Three failures of 2 seconds make 6, which is over
    // `kPatience`, so the loops stop before the next record.
    secondsInVain += Time::Real() - lockedAt;
}

}  // namespace vf
