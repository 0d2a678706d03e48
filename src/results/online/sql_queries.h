#pragma once

#include <string>
#include <string_view>

#include "progress/save/song_record.h"

// The statements that the web host understands (docs/host.md). Every text is escaped here, so any is safe to pass.

namespace vf {

/// The row of a leaderboard that a write concerns.
struct BoardRow {
    std::string_view playerId;
    std::string_view songCode;
    int difficulty = 0;
};

std::string ConstructQMHighScoresReadQuery(std::string_view songCode, int difficulty, int limit);
std::string ConstructBXHighScoresReadQuery(std::string_view songCode, int difficulty, int limit);

/// An UPDATE for a record that has been uploaded before, else an INSERT.
std::string ConstructQMWriteQuery(const BoardRow& row, std::string_view name, std::string_view title,
                                  const SongRecord& newRecord);
std::string ConstructBXWriteQuery(const BoardRow& row, std::string_view name, const BrelRecord& newRecord);

std::string ConstructCloudSaveQuery(std::string_view playerId, std::string_view compressedData, bool hasCloudSaved);
std::string ConstructCloudLoadQuery(std::string_view playerId);

/// A statement as it travels: in ASCII, with one "?" for any other character, and then in Base64.
std::string EncodeQuery(std::string_view query);

}  // namespace vf
