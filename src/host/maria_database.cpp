/*
 * Describes MariaDB to the store as a Database value: a function that connects, the statements
 * that create the tables, and the upserts that fill them. Building the value parses the address,
 * so a malformed one throws at once, while a server is contacted only when `connect` is called.
 */
#include <initializer_list>
#include <regex>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "host/database.h"
#include "platform/net/mysql_connection.h"

namespace vf::host {
namespace {

MySqlSettings ParseAddress(const std::string& address, const std::string& password) {
    std::smatch parts;
    if (!std::regex_match(address, parts, std::regex("mysql://([^:@/]+)@([^@/]+)/([^/?]+)")))
        throw std::invalid_argument("The address must be mysql://user@host[:port]/database, without a password");
    return {.server = ServerAddress::Parse(parts.str(2), MySqlSettings::kStandardPort),
            .database = parts.str(3),
            .user = parts.str(1),
            .password = password};
}

/// Assignments run from left to right, so the score that they all compare with changes last.
std::string KeepingBestScore(std::string_view insert, std::initializer_list<std::string_view> columns) {
    // With 900 stored, an 800 fails each IF and the row stays as it was. A second 900 passes, so a
    // tie takes the newer name and details. The key columns need no assignment, as they are equal
    // already.
    std::string text = fmt::format("{} ON DUPLICATE KEY UPDATE ", insert);
    for (const std::string_view column : columns)
        text += fmt::format("{0}=IF(VALUES(score) >= score, VALUES({0}), {0}), ", column);
    return text + "score=GREATEST(score, VALUES(score))";
}

}  // namespace

// The inserts name no columns, so values must be bound in the column order of the CREATE TABLE
// statements.
Database MariaDatabase(const std::string& address, const std::string& password) {
    // Texts are binary columns: a collation would take ids that differ only in case for one player.
    return {
        .connect = [settings = ParseAddress(address, password)] { return ConnectToMySql(settings); },
        .createTables =
            {
                R"(CREATE TABLE IF NOT EXISTS QMtest(
                    id VARBINARY(128), name VARBINARY(255), title VARBINARY(255), score INT, overflow DOUBLE,
                    tp DOUBLE, grade INT, stage VARBINARY(128), difficulty INT,
                    PRIMARY KEY(id, stage, difficulty), INDEX(stage, difficulty, score DESC, id)) ENGINE=InnoDB)",
                R"(CREATE TABLE IF NOT EXISTS BXtest(
                    id VARBINARY(128), name VARBINARY(255), score INT, style INT, grade INT,
                    stage VARBINARY(128), difficulty INT,
                    PRIMARY KEY(id, stage, difficulty), INDEX(stage, difficulty, score DESC, id)) ENGINE=InnoDB)",
                "CREATE TABLE IF NOT EXISTS savetest(id VARBINARY(128) PRIMARY KEY, save MEDIUMBLOB) ENGINE=InnoDB",
            },
        .storeMainScore = KeepingBestScore("INSERT INTO QMtest VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                           {"name", "title", "overflow", "tp", "grade"}),
        .storeArcadeScore =
            KeepingBestScore("INSERT INTO BXtest VALUES(?, ?, ?, ?, ?, ?, ?)", {"name", "style", "grade"}),
        .storeCloudCopy = "INSERT INTO savetest VALUES(?, ?) ON DUPLICATE KEY UPDATE save=VALUES(save)",
    };
}

}  // namespace vf::host
