/*
 * Runs a throwaway MariaDB server for tests. The constructor picks a port, builds the system
 * tables in a temporary folder, writes the start-up SQL and hands over to Restart, which launches
 * the server and returns once a client can connect.
 */
#include "support/maria_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "platform/storage/files.h"
#include "support/loopback.h"

namespace vf {
namespace {

constexpr std::chrono::seconds kStartTimeout{60};

std::vector<std::string> ServerCommand(const std::string& folder, std::vector<std::string> options) {
    // These go in front because the server accepts --no-defaults only as its first option.
    options.insert(options.begin(),
                   {"/usr/sbin/mariadbd", "--no-defaults", "--datadir=" + folder, "--tmpdir=" + folder,
                    "--log-error=" + folder + "/log", "--log-warnings=0", "--innodb-log-file-size=8M"});
    // The server refuses to run as root unless told to by name.
    if (geteuid() == 0) options.emplace_back("--user=root");
    return options;
}

/// What mariadb-install-db would do; that script needs a tool that the server's core package lacks.
void CreateSystemTables(const std::string& folder) {
    const std::string script = "CREATE DATABASE mysql;\nUSE mysql;\nSET @auth_root_socket=NULL;\n" +
                               ReadFile("/usr/share/mysql/mysql_system_tables.sql").value();
    ReplaceFile(folder + "/tables.sql", script);
    // In bootstrap mode the server runs the SQL from its standard input and exits, so Wait returns
    // when the tables are done.
    if (ChildProcess(ServerCommand(folder, {"--bootstrap"}), folder + "/tables.sql").Wait() != 0)
        throw std::runtime_error("MariaDB could not be set up:\n" + ReadFile(folder + "/log").value_or(""));
}

}  // namespace

// The temporary socket is gone once its port number has been copied, which leaves the port for the
// server to bind.
MariaServer::MariaServer()
    : settings{.server = {"127.0.0.1", LoopbackSocket(SOCK_STREAM).port},
               .database = "scores",
               .user = "tester",
               .password = "only for tests"} {
    CreateSystemTables(folder.path);
    // The server runs this file at every start, so after a Restart the database already exists and
    // IF NOT EXISTS is needed.
    ReplaceFile(folder.path / "start.sql",
                fmt::format("CREATE DATABASE IF NOT EXISTS {0};\nGRANT ALL ON {0}.* TO {1} IDENTIFIED BY '{2}';\n",
                            settings.database, settings.user, settings.password));
    Restart();
}

void MariaServer::Restart() {
    const std::string path = folder.path;
    // Replacing the old process first destroys it, which kills it and waits for its end, so its
    // port and files are released before the new server starts.
    process.emplace(ServerCommand(
        path, {"--bind-address=127.0.0.1", fmt::format("--port={}", settings.server.port), "--skip-name-resolve",
               "--socket=" + path + "/socket", "--init-file=" + path + "/start.sql"}));
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            // A refused connection throws while the server is still starting, so failure here
            // means trying again until the deadline.
            ConnectToMySql(settings);
            return;
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    throw std::runtime_error("MariaDB did not start:\n" + ReadFile(folder.path / "log").value_or(""));
}

}  // namespace vf
