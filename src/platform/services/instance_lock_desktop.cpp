#include "platform/services/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace vf {
namespace {

constexpr char kInboxName[] = "links.socket";
constexpr int kHandOverAttempts = 40;
constexpr std::chrono::milliseconds kHandOverPause{50};

FileDescriptor DatagramSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// By way of the open folder, since a socket's path holds only 107 bytes and the folder's own may be longer.
sockaddr_un InboxAddress(const FileDescriptor& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to(address.sun_path, "/proc/self/fd/{}/{}", folder.Get(), kInboxName);
    return address;
}

FileDescriptor OpenInbox(const FileDescriptor& folder) {
    unlinkat(folder.Get(), kInboxName, 0);  // Left by a game that was killed.
    FileDescriptor inbox = DatagramSocket();
    const sockaddr_un address = InboxAddress(folder);
    if (fchmod(inbox.Get(), S_IRUSR | S_IWUSR) == 0 &&
        bind(inbox.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return inbox;
    Log::Warn("Links cannot reach this game while it runs: {}", std::strerror(errno));
    return FileDescriptor();
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    std::error_code reportedByOpenInbox;
    std::filesystem::create_directories(dataFolder, reportedByOpenInbox);
    // Locking the folder itself works even when it is full or read-only.
    folder = FileDescriptor(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    held = flock(folder.Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (held) inbox = OpenInbox(folder);
}

InstanceLock::~InstanceLock() {
    if (inbox) unlinkat(folder.Get(), kInboxName, 0);
}

bool InstanceLock::HandOver(std::string_view link) const {
    const FileDescriptor sender = DatagramSocket();
    const sockaddr_un address = InboxAddress(folder);
    // The other game may hold the lock and be about to open its inbox.
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        const auto* target = reinterpret_cast<const sockaddr*>(&address);
        if (sendto(sender.Get(), link.data(), link.size(), 0, target, sizeof address) >= 0) return true;
        std::this_thread::sleep_for(kHandOverPause);
    }
    return false;
}

std::optional<std::string> InstanceLock::Receive() const {
    const ssize_t size = inbox ? recv(inbox.Get(), nullptr, 0, MSG_PEEK | MSG_TRUNC) : -1;
    if (size < 0) return std::nullopt;
    std::string link(size, '\0');
    if (recv(inbox.Get(), link.data(), link.size(), 0) != size) return std::nullopt;
    return link;
}

}  // namespace vf
