/*
 * Carries out matched statements and words the replies. Answer cleans the texts, picks a fixed
 * query by the action and passes the values as parameters. Reads and writes alike go through
 * Execute, which borrows an idle connection or opens one, and puts it back once the query
 * succeeds. The idle list is what the threads share and change; its lock is not held during a
 * query, so queries can overlap.
 */
#include "host/store.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace vf::host {
namespace {

constexpr int64_t kMaxBoardRows = 1000;

// Equal scores go by id, so that every host shows them in the same order.
const std::string kReadMainBoard =
    "SELECT name, title, score, overflow, tp, grade FROM QMtest WHERE stage=? AND difficulty=? "
    "ORDER BY score DESC, id LIMIT ?";
const std::string kReadArcadeBoard =
    "SELECT name, score, grade, style FROM BXtest WHERE stage=? AND difficulty=? ORDER BY score DESC, id LIMIT ?";
const std::string kReadCloudCopy = "SELECT save FROM savetest WHERE id=?";

/// Turns control characters and `separators` into blanks.
void Blank(Statement& statement, std::string_view column, std::string_view separators) {
    const auto value = statement.values.find(column);
    if (value == statement.values.end()) return;
    // A line break in a name would split its row of the board in two.
    for (char& c : std::get<std::string>(value->second))
        if (std::iscntrl(static_cast<unsigned char>(c)) || separators.find(c) != std::string_view::npos) c = ' ';
}

}  // namespace

Store::Store(Database database) : database(std::move(database)) {
    // The member, not the parameter of the same name, which has been moved from.
    for (const std::string& query : this->database.createTables) Execute(query, {});
}

std::string Store::Answer(Statement statement) {
    // A reply has no quoting. Clients count columns from the right, so only the name, which is first, can hold commas.
    Blank(statement, "name", "");
    // A title "x,y" is stored as "x y", which keeps it the fifth column from the right even when
    // the name is "A,B".
    Blank(statement, "title", ",");

    switch (statement.action) {
        case Action::ReadMainBoard: return ReadBoard(kReadMainBoard, statement);
        case Action::ReadArcadeBoard: return ReadBoard(kReadArcadeBoard, statement);
        case Action::ReadCloudCopy: {
            const std::vector<SqlRow> rows = Execute(kReadCloudCopy, {statement.values.at("id")});
            // No copy and an empty copy give the same empty reply.
            return rows.empty() ? "" : rows[0][0];
        }
        case Action::StoreMainScore:
            return Write(database.storeMainScore, statement,
                         {"id", "name", "title", "score", "overflow", "tp", "grade", "stage", "difficulty"});
        case Action::StoreArcadeScore:
            return Write(database.storeArcadeScore, statement,
                         {"id", "name", "score", "style", "grade", "stage", "difficulty"});
        case Action::StoreCloudCopy: return Write(database.storeCloudCopy, statement, {"id", "save"});
    }
    throw std::logic_error("Unknown action");
}

std::string Store::ReadBoard(const std::string& query, const Statement& statement) {
    const auto& values = statement.values;
    // A limit of 5000 reads at most 1000 rows; 0 gives an empty reply.
    const int64_t limit = std::min(std::get<int64_t>(values.at("limit")), kMaxBoardRows);
    std::string lines;
    for (const SqlRow& row : Execute(query, {values.at("stage"), values.at("difficulty"), limit}))
        lines += fmt::format("{}\n", fmt::join(row, ","));
    return lines;
}

std::string Store::Write(const std::string& query, const Statement& statement,
                         std::initializer_list<std::string_view> columns) {
    std::vector<SqlValue> values;
    for (const std::string_view column : columns) values.push_back(statement.values.at(column));
    Execute(query, values);
    // Also the reply when the query kept a better score and changed nothing.
    return "success";
}

std::vector<SqlRow> Store::Execute(const std::string& query, const std::vector<SqlValue>& values) {
    // Owns the connection while the query runs, so an exception destroys it instead of returning
    // it to the list.
    const auto runOn = [&](std::unique_ptr<SqlConnection> connection) {
        std::vector<SqlRow> rows = connection->Execute(query, values);
        const std::lock_guard lock(idleLock);
        idle.push_back(std::move(connection));
        return rows;
    };
    if (auto connection = TakeIdleConnection()) {
        try {
            return runOn(std::move(connection));
        } catch (const std::runtime_error&) {
            // The server may have dropped the connection while it lay idle. Every query here is safe to repeat.
        }
    }
    // Reached when no connection was idle or the idle one failed, so the list never outgrows the
    // number of queries that ran at once. A failure here goes to the caller.
    return runOn(database.connect());
}

std::unique_ptr<SqlConnection> Store::TakeIdleConnection() {
    // Looking and taking under one lock keeps two threads from getting the same connection.
    const std::lock_guard lock(idleLock);
    if (idle.empty()) return nullptr;
    auto connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

}  // namespace vf::host
