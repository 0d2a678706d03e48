#include "support/loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace vf {
namespace {

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

LoopbackSocket::LoopbackSocket(int type) : link(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system choose a free one, and getsockname then writes the choice into the
    // address. A stream socket is only bound here; its user must still call listen.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(link.Get(), generic, size) != 0 || getsockname(link.Get(), generic, &size) != 0)
        throw std::runtime_error("cannot bind to loopback");
    port = ntohs(address.sin_port);
}

std::string ExchangeBytes(uint16_t port, std::string_view request) {
    const FileDescriptor link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(port);
    if (connect(link.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return "";
    // Without MSG_NOSIGNAL, a peer that has already closed would end the test program with
    // SIGPIPE.
    send(link.Get(), request.data(), request.size(), MSG_NOSIGNAL);

    std::string reply;
    std::array<char, 4096> block;
    // Reads until the peer closes or an error occurs, so a server that keeps the connection open
    // holds the caller here.
    for (ssize_t count; (count = recv(link.Get(), block.data(), block.size(), 0)) > 0;)
        reply.append(block.data(), count);
    return reply;
}

HttpRequest Await(HttpRequest request) {
    while (!request.Done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return request;
}

}  // namespace vf
