#pragma once

#include <optional>

#include "platform/net/mysql_connection.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"

namespace vf {

/// A private MariaDB server on loopback, with one empty database and one user.
class MariaServer {
public:
    MariaServer();

    /// Kills the server and starts it again over the same files.
    void Restart();

    MySqlSettings settings;

private:
    TempFolder folder;
    std::optional<ChildProcess> process;
};

}  // namespace vf
