/*
 * Connects to a MySQL server with the settings from the scene, runs one query and logs the
 * outcome. `Read` and `Write` both go through `Run`, and differ in how they form the server
 * address and in whether the rows are logged. The `connectionString` properties are put together
 * from the same fields, but `Run` fills a `MySqlSettings` itself and does not use them.
 */
#include "results/online/database_trials.h"

#include <cstdlib>

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/net/mysql_connection.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

// A shorter row is logged whole: 3 columns give 3 lines, while 8 give 5.
constexpr size_t kLoggedColumns = 5;

void LogRows(const std::vector<SqlRow>& rows) {
    Log::Info("reading");
    for (const SqlRow& row : rows)
        for (size_t column = 0; column < std::min(row.size(), kLoggedColumns); ++column) Log::Info("{}", row[column]);
    Log::Info("end reading");
}

}  // namespace

void DatabaseTrial::Describe(Schema<DatabaseTrial>& s) {
    s.Field("host", &DatabaseTrial::host);
    s.Field("database", &DatabaseTrial::database);
    s.Field("user", &DatabaseTrial::user);
    s.Field("password", &DatabaseTrial::password);
    s.Field("charset", &DatabaseTrial::charset);
    s.Field("query", &DatabaseTrial::query);
    s.Field("pooling", &DatabaseTrial::pooling);
}

std::string DatabaseTrial::AccountText() const {
    return fmt::format("Database={};User={};Password={};Charset= {};", database, user, password, charset);
}

// The `try` spans the whole body, so an exception from parsing the address, connecting or running
// the query ends in the log if it derives from `std::exception`.
void DatabaseTrial::Run(const std::string& server, bool logRows) const try {
    const char* secret = std::getenv("VERSEFALL_DB_PASSWORD");
    const MySqlSettings settings{.server = ServerAddress::Parse(server, MySqlSettings::kStandardPort),
                                 .database = database,
                                 .user = user,
                                 .password = password.empty() && secret ? secret : password,
                                 .charset = charset};
    const std::vector<SqlRow> rows = ConnectToMySql(settings)->Execute(query, {});
    if (logRows) LogRows(rows);
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
}

void Read::Describe(Schema<Read>& s) {
    s.Base<DatabaseTrial>();
    s.Field("port", &Read::port);
    s.Property("connectionString",
               [](Read& r) { return fmt::format("Server={};Port={};{}", r.host, r.port, r.AccountText()); });
}

void Write::Describe(Schema<Write>& s) {
    s.Base<DatabaseTrial>();
    s.Property("connectionString", [](Write& w) {
        // `pooling` shows in this text alone; `Run` does not pass it on.
        return fmt::format("Server={};{}Pooling={}", w.host, w.AccountText(), w.pooling ? "True" : "False");
    });
}

}  // namespace vf
