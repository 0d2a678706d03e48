/*
 * Answers whether a host can be reached from the state of this machine's network interfaces,
 * without sending anything, and keeps the answer for a second.
 */
#include "platform/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

constexpr std::chrono::seconds kInterfaceCheckInterval{1};

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> cleanUp(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Equal only when the running flag is set and the loopback flag is not.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface may have no address at all, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (running && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

bool Network::CanReach(const std::string& host) {
    if (!enabled) return false;
    if (IsLoopback(host)) return true;

    // Starts at the clock's epoch, so the first call that gets here looks at the interfaces; later
    // ones reuse `connected` until a second has passed.
    static std::chrono::steady_clock::time_point nextCheck;
    static bool connected = false;
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
        nextCheck = now + kInterfaceCheckInterval;
        connected = HasOutsideInterface();
    }
    return connected;
}

}  // namespace vf
