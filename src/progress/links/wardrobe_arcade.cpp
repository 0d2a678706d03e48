#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "progress/links/deep_link_manager.h"
#include "progress/links/payloads.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

constexpr int64_t kOldestPayloadSeconds = 300;

bool IsFresh(std::string_view payload) {
    const auto made = ReadArcadeTime(payload);
    const double now = TimeManager::NTPTime();
    return made && now != TimeManager::kNoTime && *made >= TimeManager::UnixEpochtime(now) - kOldestPayloadSeconds;
}

BrelRecord Best(const BrelRecord& stored, const BrelRecord& received) {
    BrelRecord best = received.Score > stored.Score ? received : stored;
    best.Grade = std::max(stored.Grade, received.Grade);
    best.Uploaded = stored.Uploaded;
    return best;
}

}  // namespace

void Wardrobe::brel(std::string_view intel, bool course) {
    if (!IsFresh(intel)) return Log::Warn("Invalid timestamp!!");
    const std::string logged = fmt::format("{};{}", course ? kCourse : "freeplay", intel);
    if (!ReadArcadeScores(logged)) return;

    const std::vector<std::string> keys = brelConvert(logged);
    for (auto key = keys.begin(); key != keys.end(); ++key)
        if (std::find(keys.begin(), key, *key) == key) brelHandle(*key, BrelCallback);
    wardrobeRecords->brelRecords.push_back(logged);
    saveWardrobeData();
    if (DeepLinkManager::Instance) DeepLinkManager::Instance->brelPopup();
    Log::Info("Logged BX data: {}", logged);
}

std::vector<std::string> Wardrobe::brelConvert(std::string_view intel) {
    auto& records = SaveManager::save.brelRecords;
    std::vector<std::string> keys;
    for (const auto& [key, received] : ReadArcadeScores(intel).value_or(std::vector<ArcadeScore>())) {
        const BrelRecord* stored = records.Find(key);
        records[key] = stored ? Best(*stored, received) : received;
        keys.push_back(key);
    }
    return keys;
}

bool Wardrobe::brelHandle(const std::string& songDiffCode, const UploadCallback& callback) {
    const BrelRecord* record = SaveManager::save.brelRecords.Find(songDiffCode);
    const bool course = Contains(songDiffCode, kCourse);
    const size_t codeLength = course || songDiffCode.empty() ? songDiffCode.size() : songDiffCode.size() - 1;
    const auto difficulty = course ? 0 : ParseInt(songDiffCode.substr(codeLength));
    if (record && difficulty) {
        SQLHandler::WriteBX(*record, songDiffCode.substr(0, codeLength), *difficulty, callback);
        return true;
    }
    if (record) {
        Log::Warn("Cannot upload for some odd reason {} - difficulty parse did not work", songDiffCode);
    } else {
        Log::Warn("could not find record for {}", songDiffCode);
    }
    callback(songDiffCode, false);
    return false;
}

void Wardrobe::BrelCallback(const std::string& songDiffCode, bool success) {
    if (!success) return Log::Warn("Failed to upload brel - try again later");
    if (SaveManager::MarkUploaded(SaveManager::save.brelRecords.Find(songDiffCode)))
        Log::Info("Marked brel as uploaded - future queries will update");
}

}  // namespace vf
