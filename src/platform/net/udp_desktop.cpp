/*
 * Resolves host names to IPv4 addresses and carries out single request-and-reply exchanges over
 * UDP. The two public calls fit together: the dotted addresses that the lookup gives are the form
 * that the exchange takes. Both look at the network switch first, but the lookup reports failure
 * by throwing and the exchange by returning nothing.
 */
#include "platform/net/udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/detached.h"
#include "platform/base/file_descriptor.h"
#include "platform/base/owned.h"
#include "platform/net/network.h"

namespace vf {
namespace {

// A longer reply is cut to this size, as recv discards what does not fit of a datagram.
constexpr size_t kMaxDatagramBytes = 2048;

// Blocks for as long as the system's resolver does, so LookUpHost runs it apart from its caller.
// The datagram hint keeps an address from being listed once per socket type.
std::vector<std::string> AskResolver(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (const int status = getaddrinfo(host.c_str(), nullptr, &hints, &first); status != 0)
        throw std::runtime_error(fmt::format("Could not look up {}: {}", host, gai_strerror(status)));
    // Frees the list on the way out, also when building the addresses throws.
    const Owned<addrinfo, freeaddrinfo> cleanUp(first);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        std::array<char, INET_ADDRSTRLEN> text;
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        addresses.emplace_back(inet_ntop(AF_INET, &address, text.data(), text.size()));
    }
    return addresses;
}

}  // namespace

std::vector<std::string> LookUpHost(const std::string& host, std::chrono::milliseconds timeout) {
    if (!Network::enabled) throw std::runtime_error("The network is turned off");

    // The system's resolver has no time-out and cannot be cancelled; a lookup that is too slow is left behind.
    auto addresses = RunDetached([host] { return AskResolver(host); });
    // The lookup may outlive this call, which is why it holds its own copy of `host`.
    if (addresses.wait_for(timeout) != std::future_status::ready)
        throw std::runtime_error(fmt::format("Could not look up {} in time", host));
    return addresses.get();
}

std::optional<std::string> ExchangeDatagram(const std::string& address, uint16_t port, std::string_view request,
                                            std::chrono::milliseconds timeout) {
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    // inet_pton reads dotted addresses and not names, so a host name ends here.
    if (!Network::enabled || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return std::nullopt;

    // Connected, the socket hears from this peer only, and learns of a closed port at once.
    const FileDescriptor link(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!link || connect(link.Get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) return std::nullopt;
    if (send(link.Get(), request.data(), request.size(), 0) < 0) return std::nullopt;

    pollfd readable{.fd = link.Get(), .events = POLLIN};
    // Zero means that the time ran out and -1 that polling failed. An error on the socket also
    // counts as 1, and recv then reports it.
    if (poll(&readable, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
    std::array<char, kMaxDatagramBytes> reply;
    const ssize_t size = recv(link.Get(), reply.data(), reply.size(), 0);
    if (size < 0) return std::nullopt;
    // An empty datagram is a valid reply, and gives an empty string instead of nothing.
    return std::string(reply.data(), size);
}

}  // namespace vf
