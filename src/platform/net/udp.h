#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

/// A host's IPv4 addresses in dotted form. Throws std::runtime_error when there are none within the time-out.
std::vector<std::string> LookUpHost(const std::string& host, std::chrono::milliseconds timeout);

/// Sends one datagram to a dotted IPv4 address and waits for one back. Nothing on any failure.
std::optional<std::string> ExchangeDatagram(const std::string& address, uint16_t port, std::string_view request,
                                            std::chrono::milliseconds timeout);

}  // namespace vf
