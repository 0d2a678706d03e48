/*
 * A background thread answers each well-formed time request with whatever reply the test last set,
 * or stays silent when there is none. The lock guards the reply, which both threads touch.
 */
#include "support/time_responder.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <utility>

namespace vf {

// The thread is declared last, so the lock and reply exist before Respond uses them.
TimeResponder::TimeResponder() : socket(SOCK_DGRAM), responding([this] { Respond(); }) {}

TimeResponder::~TimeResponder() {
    // Ends the blocking receive in Respond; otherwise the join would wait forever.
    shutdown(socket.link.Get(), SHUT_RD);
    responding.join();
}

std::string TimeResponder::Packet(uint32_t seconds, uint32_t fraction) {
    std::string packet = "\x1C\x02";  // Version 3, server mode, stratum 2.
    // Zeros up to the transmit timestamp at byte 40; its two big-endian words make 48.
    packet.resize(40);
    for (const uint32_t word : {seconds, fraction})
        for (const int shift : {24, 16, 8, 0}) packet += static_cast<char>(word >> shift);
    return packet;
}

void TimeResponder::SetReply(std::optional<std::string> packet) {
    const std::lock_guard lock(replyLock);
    reply = std::move(packet);
}

void TimeResponder::Respond() {
    std::array<char, 64> request;
    sockaddr_in client{};
    socklen_t size = sizeof client;
    auto* generic = reinterpret_cast<sockaddr*>(&client);
    for (ssize_t count; (count = recvfrom(socket.link.Get(), request.data(), request.size(), 0, generic, &size)) > 0;) {
        // 0x1B is version 3, client mode.
        if (count != 48 || request[0] != 0x1B) continue;
        const std::lock_guard lock(replyLock);
        // Counted even when no reply is set.
        ++queries;
        if (!reply) continue;
        const std::string& packet = *reply;
        sendto(socket.link.Get(), packet.data(), packet.size(), 0, generic, size);
    }
}

}  // namespace vf
