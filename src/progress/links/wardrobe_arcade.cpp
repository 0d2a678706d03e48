/*
 * Merges the scores of an arcade link into the save and starts their uploads. `brel` tests length,
 * age, form and capacity before it changes anything; then `brelConvert` merges, `brelHandle`
 * uploads key by key, and the payload joins the log in the wardrobe's records. The outcome of an
 * upload comes back through `BrelCallback`, which finds the record by its key.
 */
#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/storage/nrbf/limits.h"
#include "progress/links/deep_link_manager.h"
#include "progress/links/payloads.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

constexpr int64_t kOldestPayloadSeconds = 300;

// What one link may bring. An evening at a cabinet is a few dozen plays, far below these.
constexpr size_t kLongestPayload = 32 << 10;  ///< Bytes.
constexpr size_t kMostRecordsInALink = 500;
/// Uploads run side by side, so a link starts no more than these; the rest wait for the next upload of all records.
constexpr size_t kMostUploadsPerLink = 20;
/// Bytes of the payloads logged in the save, which the upload of all records reads again.
constexpr size_t kLongestLog = 4 << 20;

size_t LogBytes(const std::vector<std::string>& log) {
    return std::accumulate(log.begin(), log.end(), size_t{0}, [](size_t sum, const auto& p) { return sum + p.size(); });
}

/// Why a sound payload may not be merged, if it may not: it would take the save beyond what can be read back.
std::optional<std::string_view> Refusal(std::string_view logged, const std::vector<ArcadeScore>& scores,
                                        const WardrobeRecords& wardrobe) {
    if (scores.size() > kMostRecordsInALink) return "a link holds more records than one may";
    // Records already stored do not enlarge the map, and a chart that the link repeats counts
    // once. The views point into `scores`, which outlives the set.
    std::set<std::string_view> newKeys;
    for (const ArcadeScore& score : scores)
        if (!SaveManager::save.brelRecords.Find(score.key)) newKeys.insert(score.key);
    if (SaveManager::save.brelRecords.size() + newKeys.size() > nrbf::kMaxMapEntries)
        return "the save holds as many arcade records as it can";
    if (LogBytes(wardrobe.brelRecords) + logged.size() > kLongestLog)
        return "the save holds as many arcade payloads as it can";
    return std::nullopt;
}

bool IsFresh(std::string_view payload) {
    const auto made = ReadArcadeTime(payload);
    const double now = TimeManager::NTPTime();
    // Without network time no payload is fresh. With it, one made 300 seconds ago still passes and
    // one made 301 seconds ago does not.
    return made && now != TimeManager::kNoTime && *made >= TimeManager::UnixEpochtime(now) - kOldestPayloadSeconds;
}

// Score and style come from the same play, but the grade may come from the other. With 900 stored
// and 950 received, the result has 950 and its style, yet keeps the stored grade if that is
// higher. On equal scores the stored play stays.
BrelRecord Best(const BrelRecord& stored, const BrelRecord& received) {
    BrelRecord best = received.Score > stored.Score ? received : stored;
    best.Grade = std::max(stored.Grade, received.Grade);
    best.Uploaded = stored.Uploaded;
    return best;
}

}  // namespace

void Wardrobe::brel(std::string_view intel, bool course) {
    if (intel.size() > kLongestPayload) return Log::Warn("Arcade scores refused: the link is too long");
    if (!IsFresh(intel)) return Log::Warn("Invalid timestamp!!");
    // The mode in front lets a logged payload be read later without knowing which kind of link
    // brought it.
    const std::string logged = fmt::format("{};{}", course ? kCourse : "freeplay", intel);
    const auto scores = ReadArcadeScores(logged);
    if (!scores) return;
    // Must precede `brelConvert`, which writes to the save straight away.
    if (const auto refusal = Refusal(logged, *scores, *wardrobeRecords))
        return Log::Warn("Arcade scores refused: {}", *refusal);

    std::vector<std::string> keys;
    // A chart that occurs twice is merged twice but uploaded once, with its best result. The order
    // of first appearance is kept, which decides who is uploaded now.
    for (std::string& key : brelConvert(logged))
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(std::move(key));
    // Of 25 keys, 20 are uploaded now and 5 wait. Clearing `scoresUploaded` records that some are
    // left.
    if (keys.size() > kMostUploadsPerLink) {
        Log::Info("{} arcade records wait for the next upload of all records", keys.size() - kMostUploadsPerLink);
        keys.resize(kMostUploadsPerLink);
        SaveManager::save.scoresUploaded = false;
    }
    for (const std::string& key : keys) brelHandle(key, BrelCallback);
    wardrobeRecords->brelRecords.push_back(logged);
    saveWardrobeData();
    if (DeepLinkManager::Instance) DeepLinkManager::Instance->brelPopup();
    Log::Info("Logged BX data: {}", logged);
}

// Gives one key per record read, so keys may repeat; text that cannot be read gives none.
std::vector<std::string> Wardrobe::brelConvert(std::string_view intel) {
    auto& records = SaveManager::save.brelRecords;
    std::vector<std::string> keys;
    for (const auto& [key, received] : ReadArcadeScores(intel).value_or(std::vector<ArcadeScore>())) {
        const BrelRecord* stored = records.Find(key);
        // When `stored` is set the key exists, so the subscript inserts nothing and the pointer
        // stays good. A second record for a chart finds the first one here and is merged with it.
        records[key] = stored ? Best(*stored, received) : received;
        keys.push_back(key);
    }
    return keys;
}

// Returns whether an upload was started. If not, it calls the callback itself with false, so the
// caller hears of either case in the same way.
bool Wardrobe::brelHandle(const std::string& songDiffCode, const UploadCallback& callback) {
    const BrelRecord* record = SaveManager::save.brelRecords.Find(songDiffCode);
    const bool course = Contains(songDiffCode, kCourse);
    // "rise3" splits into "rise" and 3, while a course key is sent whole with difficulty 0. The
    // test for an empty key keeps the subtraction from wrapping.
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
    // Looked up again, because the records may have changed since the upload began.
    if (SaveManager::MarkUploaded(SaveManager::save.brelRecords.Find(songDiffCode)))
        Log::Info("Marked brel as uploaded - future queries will update");
}

}  // namespace vf
