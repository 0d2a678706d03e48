/*
 * Splits server addresses into host and port, and tells by the text alone, without a lookup,
 * whether a host is this machine.
 */
#include "platform/net/network.h"

#include <arpa/inet.h>

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace vf {

ServerAddress ServerAddress::Parse(std::string_view text, uint16_t defaultPort) {
    const size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon)), defaultPort};
    if (colon != std::string_view::npos) {
        // "db:80x" stops short of the end and "db:70000" does not fit 16 bits; both set the port
        // to 0, which is rejected below along with a written 0.
        const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
        if (error != std::errc() || end != text.end()) address.port = 0;
    }
    if (address.host.empty() || address.port == 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not of the form host:port", text));
    return address;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1" || host == "[::1]";
}

}  // namespace vf
