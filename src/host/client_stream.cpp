/*
 * Gives cpp-httplib a socket whose waits all end. Reads go through a small buffer that Refill
 * loads, and reads and writes alike wait in WaitFor, under one deadline for the whole exchange. A
 * spent allowance, a timeout, an error or the client's leaving makes a read return -1.
 */
#include "host/client_stream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace vf::host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxHeadBytes = 16 << 10;
constexpr std::chrono::milliseconds kMaxSilence{5'000};
constexpr std::chrono::seconds kMaxRequestTime{20};
constexpr std::chrono::seconds kMaxFinishTime{1};

}  // namespace

ClientStream::ClientStream(FileDescriptor link)
    : link(std::move(link)), deadline(Clock::now() + kMaxRequestTime), bytesLeft(kMaxHeadBytes) {}

// Refill ignores the byte allowance, so this discards whatever still arrives until the client
// closes or the new deadline passes.
void ClientStream::Finish() {
    shutdown(link.Get(), SHUT_WR);
    deadline = Clock::now() + kMaxFinishTime;
    while (Refill()) continue;
}

bool ClientStream::is_readable() const { return !unread.empty() || WaitFor(POLLIN); }
bool ClientStream::is_writable() const { return WaitFor(POLLOUT); }

ssize_t ClientStream::read(char* bytes, size_t size) {
    if (bytesLeft == 0 || (unread.empty() && !Refill())) return -1;
    const size_t count = unread.copy(bytes, std::min(size, bytesLeft));
    unread.remove_prefix(count);
    bytesLeft -= count;
    return static_cast<ssize_t>(count);
}

// Sends everything or returns -1, perhaps after part has gone. MSG_NOSIGNAL turns a write to a
// closed connection into an error instead of a SIGPIPE.
ssize_t ClientStream::write(const char* bytes, size_t size) {
    for (std::string_view rest(bytes, size); !rest.empty();) {
        const ssize_t sent =
            is_writable() ? send(link.Get(), rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
        if (sent < 0) return -1;
        rest.remove_prefix(sent);
    }
    return static_cast<ssize_t>(size);
}

bool ClientStream::WaitFor(short event) const {
    // Rounding up makes a remaining 0.3 ms a wait of 1 ms. Once the deadline has passed the wait
    // is not positive, and poll must not see it: a negative timeout waits for ever.
    const auto wait = std::min(kMaxSilence, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
    pollfd ready{.fd = link.Get(), .events = event};
    return wait.count() > 0 && poll(&ready, 1, static_cast<int>(wait.count())) == 1;
}

// Overwrites the buffer, so read calls it only when nothing is unread.
bool ClientStream::Refill() {
    const ssize_t count = WaitFor(POLLIN) ? recv(link.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT) : -1;
    unread = {buffer.data(), static_cast<size_t>(std::max<ssize_t>(count, 0))};
    return !unread.empty();
}

}  // namespace vf::host
