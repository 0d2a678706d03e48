#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/database.h"
#include "host/statement.h"

namespace vf::host {

/// The leaderboards and the cloud copies. Any number of threads may use it at once.
class Store {
public:
    /// Creates the tables that are missing. Throws when the database cannot be reached.
    explicit Store(Database database);

    /// The reply's text. A write has been committed when this returns. Throws when the database fails.
    std::string Answer(Statement statement);

private:
    std::string ReadBoard(const std::string& query, const Statement& statement);
    std::string Write(const std::string& query, const Statement& statement,
                      std::initializer_list<std::string_view> columns);
    std::vector<SqlRow> Execute(const std::string& query, const std::vector<SqlValue>& values);
    std::unique_ptr<SqlConnection> TakeIdleConnection();

    const Database database;
    std::mutex idleLock;
    std::vector<std::unique_ptr<SqlConnection>> idle;
};

}  // namespace vf::host
