#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/sql.h"

namespace vf::host {

/// One database: how to reach it, and the statements that differ between its kinds.
///
/// The stores take the values in the order of the table's columns, and make the row or replace it in one step. A score
/// replaces only one that is not higher.
struct Database {
    std::function<std::unique_ptr<SqlConnection>()> connect;
    std::vector<std::string> createTables;
    std::string storeMainScore;
    std::string storeArcadeScore;
    std::string storeCloudCopy;
};

/// The file is made when it does not exist.
Database SqliteDatabase(const std::string& file);

/// `address` is mysql://user@host[:port]/database; anything else throws std::invalid_argument.
Database MariaDatabase(const std::string& address, const std::string& password);

}  // namespace vf::host
