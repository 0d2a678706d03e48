/*
 * Runs queries on one SQLite file. SqliteDatabase returns a function that opens connections, along
 * with the table definitions and the write queries in SQLite's dialect. Each connection keeps the
 * statements it has prepared, so a repeated text is only rewound and given new values. Execute
 * binds those by position, steps through the result and returns every column as text; a failing
 * status ends in an exception.
 */
#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "host/database.h"
#include "platform/base/owned.h"

namespace vf::host {
namespace {

constexpr int kBusyTimeoutMilliseconds = 10'000;

int Bind(sqlite3_stmt* statement, int index, int64_t value) { return sqlite3_bind_int64(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLite copies the text, because the binding stays in the cached statement after the caller's
    // values are gone.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // SQLite's own conversion would write 100 as "100.0".
    if (sqlite3_column_type(statement, column) == SQLITE_FLOAT)
        return fmt::format("{}", sqlite3_column_double(statement, column));
    // The text comes before its length: fetching it may convert the value, and the length then
    // counts the converted bytes. A NULL column gives a null pointer, and so an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        sqlite3* opened = nullptr;
        // Without SQLite's own mutex a connection must serve one thread at a time; Store lends
        // each to a single query.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        // Owned before the check, since a failed open can still leave a handle to close, and the
        // error message is read from it.
        file.reset(opened);
        Check(status);
        Check(sqlite3_busy_timeout(file.get(), kBusyTimeoutMilliseconds));
        // Readers never wait for the writer, and a commit returns only once it is on the disk.
        Check(sqlite3_exec(file.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr));
    }

    std::vector<SqlRow> Execute(const std::string& text, const std::vector<SqlValue>& values) override {
        sqlite3_stmt* statement = Prepared(text);
        // Rewinds on every way out, exceptions included. A cached statement left halfway would
        // keep its read open and refuse new bindings.
        const Owned<sqlite3_stmt, sqlite3_reset> rewind(statement);
        for (int i = 0; i < std::ssize(values); ++i)
            Check(std::visit([&](const auto& value) { return Bind(statement, i + 1, value); }, values[i]));

        std::vector<SqlRow> rows;
        for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
            if (status != SQLITE_ROW) Check(status);
            SqlRow& row = rows.emplace_back(sqlite3_column_count(statement));
            for (int column = 0; column < std::ssize(row); ++column) row[column] = ColumnText(statement, column);
        }
        return rows;
    }

private:
    using PreparedStatement = Owned<sqlite3_stmt, sqlite3_finalize>;

    // The message is that of the connection's latest call, so a status must be checked before the
    // next one.
    void Check(int status) const {
        if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(file.get()));
    }

    sqlite3_stmt* Prepared(const std::string& text) {
        if (const auto known = statements.find(text); known != statements.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(file.get(), text.c_str(), -1, &statement, nullptr));
        // Only a statement that compiled is kept. Nothing leaves the map while the connection
        // lives, so values belong in parameters: written into the text, each would add an entry.
        statements.emplace(text, PreparedStatement(statement));
        return statement;
    }

    // Declared before the statements, so destroyed after them: sqlite3_close refuses while any
    // statement is left.
    Owned<sqlite3, sqlite3_close> file;
    std::map<std::string, PreparedStatement> statements;
};

}  // namespace

Database SqliteDatabase(const std::string& file) {
    // SQLite would take an empty name for a temporary database, and lose every write.
    if (file.empty()) throw std::invalid_argument("The database file needs a name");
    // The question marks follow the columns of the tables, and Store::Answer lists its values in
    // the same order. A score replaces the row unless it is lower: over a stored 900, 850 changes
    // nothing, while 900 again updates the name and the rest.
    return {
        .connect = [file] { return std::make_unique<SqliteConnection>(file); },
        .createTables =
            {
                R"(CREATE TABLE IF NOT EXISTS QMtest(
                    id TEXT, name TEXT, title TEXT, score INTEGER, overflow REAL, tp REAL, grade INTEGER,
                    stage TEXT, difficulty INTEGER, PRIMARY KEY(id, stage, difficulty)))",
                "CREATE INDEX IF NOT EXISTS QMboard ON QMtest(stage, difficulty, score DESC, id)",
                R"(CREATE TABLE IF NOT EXISTS BXtest(
                    id TEXT, name TEXT, score INTEGER, style INTEGER, grade INTEGER,
                    stage TEXT, difficulty INTEGER, PRIMARY KEY(id, stage, difficulty)))",
                "CREATE INDEX IF NOT EXISTS BXboard ON BXtest(stage, difficulty, score DESC, id)",
                "CREATE TABLE IF NOT EXISTS savetest(id TEXT PRIMARY KEY, save TEXT)",
            },
        .storeMainScore = R"(INSERT INTO QMtest VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
            name=excluded.name, title=excluded.title, score=excluded.score, overflow=excluded.overflow,
            tp=excluded.tp, grade=excluded.grade WHERE excluded.score >= score)",
        .storeArcadeScore = R"(INSERT INTO BXtest VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
            name=excluded.name, score=excluded.score, style=excluded.style, grade=excluded.grade
            WHERE excluded.score >= score)",
        .storeCloudCopy = "INSERT INTO savetest VALUES(?, ?) ON CONFLICT DO UPDATE SET save=excluded.save",
    };
}

}  // namespace vf::host
