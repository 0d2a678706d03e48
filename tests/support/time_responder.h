#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/loopback.h"

namespace vf {

/// An SNTP server on loopback that says what the test tells it to. It starts out silent.
class TimeResponder {
public:
    TimeResponder();
    ~TimeResponder();

    /// A sound reply; `seconds` count from 1900.
    static std::string Packet(uint32_t seconds, uint32_t fraction = 0);

    void SetReply(std::optional<std::string> packet);

    /// As the time_servers setting takes it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(socket.port); }

    std::atomic<int> queries = 0;

private:
    void Respond();

    LoopbackSocket socket;
    std::mutex replyLock;
    std::optional<std::string> reply;
    std::thread responding;
};

}  // namespace vf
