#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/save/song_record.h"

namespace vf {

/// The web client, for the two leaderboards (QM is the game's own, BX the arcade edition's) and the cloud copy.
///
/// A callback runs once, on a later frame, or at once when a sign-in is needed and missing. A request belongs to the
/// current scene: leaving that abandons it, without the callback. Nothing is retried, and the log never holds the
/// player id or a cloud copy.
class SQLHandler {
public:
    /// The reply's lines as they came, empty ones included.
    using ReadCallback = std::function<void(const std::vector<std::string>& lines)>;
    /// `songDiffCode` is the record's key in the save. Marking the record as uploaded is the caller's task.
    using WriteCallback = std::function<void(const std::string& songDiffCode, bool success)>;
    using CloudSaveCallback = std::function<void(bool success)>;
    /// Whatever the host sent; nothing without a sign-in.
    using CloudLoadCallback = std::function<void(const std::optional<std::string>& reply)>;

    static void Describe(Schema<SQLHandler>& s);

    /// These two need no sign-in.
    static void ReadQMHighScores(std::string_view songCode, int difficulty, int limit, ReadCallback callback);
    static void ReadBXHighScores(std::string_view songCode, int difficulty, int limit, ReadCallback callback);

    static void WriteQM(const SongRecord& newRecord, std::string_view songCode, int difficulty, WriteCallback callback);
    static void WriteBX(const BrelRecord& newRecord, std::string_view songCode, int difficulty, WriteCallback callback);

    static void CloudSave(std::string_view compressedData, bool hasCloudSaved, CloudSaveCallback callback);
    static void CloudLoad(CloudLoadCallback callback);

    /// What the signed-in player's rows are keyed by. It opens their cloud copy, so it is a secret.
    static std::string GetId();
};

}  // namespace vf
