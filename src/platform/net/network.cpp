#include "platform/net/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

constexpr std::chrono::seconds kInterfaceCheckInterval{1};

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> cleanUp(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (running && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

ServerAddress ServerAddress::Parse(std::string_view text, uint16_t defaultPort) {
    const size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon)), defaultPort};
    if (colon != std::string_view::npos) {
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

bool Network::CanReach(const std::string& host) {
    if (!enabled) return false;
    if (IsLoopback(host)) return true;

    static std::chrono::steady_clock::time_point nextCheck;
    static bool connected = false;
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
        nextCheck = now + kInterfaceCheckInterval;
        connected = HasOutsideInterface();
    }
    return connected;
}

}  // namespace vf
