#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/network.h"
#include "platform/net/sql.h"

namespace vf {

struct MySqlSettings {
    static constexpr uint16_t kStandardPort = 3306;

    ServerAddress server;
    std::string database;
    std::string user;
    std::string password;
    std::string charset = "utf8mb4";
    std::chrono::seconds commandTimeout{10};
};

/// Connects to a MariaDB or MySQL server over TCP; destroying the result closes the connection. Blocks for at most the
/// command time-out at each step. Throws std::runtime_error, whose text never holds the password.
std::unique_ptr<SqlConnection> ConnectToMySql(const MySqlSettings& settings);

}  // namespace vf
