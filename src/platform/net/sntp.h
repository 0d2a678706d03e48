#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace vf {

/// Asks each address of an SNTP server ("host" or "host:port") in turn until one gives a sound reply. The result is in
/// milliseconds since 1900-01-01 UTC. Blocks for up to half a second for the lookup and as long for each address.
/// Throws when the server's name is malformed or cannot be looked up.
std::optional<uint64_t> AskTimeServer(const std::string& server);

/// Finds out, without blocking, whether any of the servers answers.
std::future<bool> ProbeTimeServers(std::vector<std::string> servers);

}  // namespace vf
