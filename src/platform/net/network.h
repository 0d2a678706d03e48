#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vf {

/// A host name or numeric address, and a port.
struct ServerAddress {
    std::string host;
    uint16_t port = 0;

    /// Reads "host" or "host:port". Throws std::invalid_argument when the host is missing or the port is none.
    static ServerAddress Parse(std::string_view text, uint16_t defaultPort);
};

/// Whether a host name or numeric address means this machine.
bool IsLoopback(const std::string& host);

/// What holds for all of the process's traffic.
class Network {
public:
    /// While false, nothing is looked up, sent or connected.
    static inline bool enabled = true;

    /// How long one look at a request in flight may wait for it. Zero in the game. A program that steps frames faster
    /// than real time sets a frame's length, so that a reply takes no more game time than it would for a player.
    static inline std::chrono::milliseconds pollWait{0};

    /// The reachability flag: whether the device is on a network, or needs none for this host. Cheap enough to be
    /// asked every frame.
    static bool CanReach(const std::string& host);
};

}  // namespace vf
