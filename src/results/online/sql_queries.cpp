/*
 * Builds the statements for the leaderboards and the cloud copies as plain text and packs them for
 * travel. Text values go through `Quoted`, while numbers are formatted straight in. No state is
 * kept between calls. `EncodeQuery` comes last, on a finished statement.
 */
#include "results/online/sql_queries.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/codec/base64.h"
#include "results/rules/best_record.h"

namespace vf {
namespace {

std::string Quoted(std::string_view text) { return "'" + Replace(Replace(text, "\\", "\\\\"), "'", "''") + "'"; }

// Negative zero equals zero too, so it is written as "0" and not as "-0". Large values switch to
// an exponent: 12345678 gives 1.234568E+07.
std::string SevenDigits(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string Where(const BoardRow& row) {
    return fmt::format("WHERE id={} AND stage={} AND difficulty={}", Quoted(row.playerId), Quoted(row.songCode),
                       row.difficulty);
}

// `columns` and `table` are pasted in unquoted, so pass fixed names here, not outside text.
std::string ReadBoard(std::string_view columns, std::string_view table, std::string_view songCode, int difficulty,
                      int limit) {
    return fmt::format("SELECT {} FROM {} WHERE stage={} AND difficulty={} ORDER BY score DESC LIMIT {}", columns,
                       table, Quoted(songCode), difficulty, limit);
}

}  // namespace

std::string ConstructQMHighScoresReadQuery(std::string_view songCode, int difficulty, int limit) {
    return ReadBoard("name, title, score, overflow, tp, grade", "QMtest", songCode, difficulty, limit);
}

std::string ConstructBXHighScoresReadQuery(std::string_view songCode, int difficulty, int limit) {
    return ReadBoard("name, score, grade, style", "BXtest", songCode, difficulty, limit);
}

std::string ConstructQMWriteQuery(const BoardRow& row, std::string_view name, std::string_view title,
                                  const SongRecord& newRecord) {
    // The protocol's scores have single precision.
    const int score = TruncateToInt(static_cast<float>(TotalScore(newRecord)));
    const std::string overflow = SevenDigits(TotalOverflow(newRecord)), tp = SevenDigits(newRecord.TPPercentage);
    // The grade travels as the number of its enumerator, so reordering the enum would change what
    // the stored rows mean.
    const int grade = static_cast<int>(newRecord.Grade);
    // The flag must match the host's table: an UPDATE without a matching row changes nothing.
    if (newRecord.Uploaded) {
        return fmt::format("UPDATE QMtest SET name={}, title={}, score={}, overflow={}, tp={}, grade={} {}",
                           Quoted(name), Quoted(title), score, overflow, tp, grade, Where(row));
    }
    return fmt::format(
        "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
        "VALUES({}, {}, {}, {}, {}, {}, {}, {}, {})",
        Quoted(row.playerId), Quoted(name), Quoted(title), score, overflow, tp, grade, Quoted(row.songCode),
        row.difficulty);
}

// Unlike the QM score, this one is not narrowed to single precision first.
std::string ConstructBXWriteQuery(const BoardRow& row, std::string_view name, const BrelRecord& newRecord) {
    const int grade = static_cast<int>(newRecord.Grade);
    if (newRecord.Uploaded) {
        return fmt::format("UPDATE BXtest SET name={}, score={}, style={}, grade={} {}", Quoted(name), newRecord.Score,
                           newRecord.Style, grade, Where(row));
    }
    return fmt::format(
        "INSERT INTO BXtest(id, name, score, style, grade, stage, difficulty) VALUES({}, {}, {}, {}, {}, {}, {})",
        Quoted(row.playerId), Quoted(name), newRecord.Score, newRecord.Style, grade, Quoted(row.songCode),
        row.difficulty);
}

// `hasCloudSaved` decides as `Uploaded` does for the leaderboards.
std::string ConstructCloudSaveQuery(std::string_view playerId, std::string_view compressedData, bool hasCloudSaved) {
    if (hasCloudSaved)
        return fmt::format("UPDATE savetest SET save={} WHERE id={}", Quoted(compressedData), Quoted(playerId));
    return fmt::format("INSERT INTO savetest(id, save) VALUES({}, {})", Quoted(playerId), Quoted(compressedData));
}

std::string ConstructCloudLoadQuery(std::string_view playerId) {
    return fmt::format("SELECT * FROM savetest WHERE id={} LIMIT 1", Quoted(playerId));
}

std::string EncodeQuery(std::string_view query) {
    std::string ascii;
    // Works on whole characters, not bytes, so "é" becomes one "?" although it takes two bytes in
    // UTF-8. The quoting is already in place by now and is ASCII, so it passes unchanged.
    for (const char32_t character : DecodeUtf8(query)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return EncodeBase64(ascii);
}

}  // namespace vf
