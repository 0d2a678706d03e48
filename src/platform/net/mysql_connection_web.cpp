#include "platform/net/mysql_connection.h"

#include <stdexcept>

namespace vf {

// A page opens no connections of its own, so a database server is never reachable from one.
std::unique_ptr<SqlConnection> ConnectToMySql(const MySqlSettings&) {
    if (!Network::enabled) throw std::runtime_error("The network is turned off");
    throw std::runtime_error("Can't connect to a database server from a web page");
}

}  // namespace vf
