/*
 * Asks time servers for the time with a single datagram to each address. AskTimeServer sends a
 * request that is zero but for its first byte, and TransmitTime turns down replies that carry no
 * usable time. ProbeTimeServers puts the same question to several servers on a thread of its own,
 * and Answers turns errors into a plain no.
 */
#include "platform/net/sntp.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/base/detached.h"
#include "platform/net/network.h"
#include "platform/net/udp.h"

namespace vf {
namespace {

constexpr uint16_t kStandardPort = 123;
constexpr std::chrono::milliseconds kTimeout{500};

// The packet of RFC 4330.
constexpr size_t kPacketBytes = 48;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr size_t kStratumOffset = 1;
constexpr size_t kTransmitSecondsOffset = 40;
constexpr size_t kTransmitFractionOffset = 44;

uint64_t BigEndianWord(std::string_view packet, size_t offset) {
    uint64_t word = 0;
    // Without the cast a byte such as 0xFF would be sign-extended where char is signed, and would
    // overwrite the bytes before it.
    for (const char byte : packet.substr(offset, 4)) word = word << 8 | static_cast<uint8_t>(byte);
    return word;
}

std::optional<uint64_t> TransmitTime(std::string_view reply) {
    if (reply.size() < kPacketBytes || (reply[0] & kModeMask) != kServerMode) return std::nullopt;
    const uint64_t seconds = BigEndianWord(reply, kTransmitSecondsOffset);
    const uint64_t fraction = BigEndianWord(reply, kTransmitFractionOffset);
    // A stratum of 0 marks a reply that refuses service, and an all-zero time stamp means the
    // server does not know the time.
    if (reply[kStratumOffset] == 0 || (seconds == 0 && fraction == 0)) return std::nullopt;
    // The fraction counts 2^-32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. The product fits
    // easily in 64 bits.
    return seconds * 1000 + (fraction * 1000 >> 32);
}

bool Answers(const std::string& server) {
    // A name that can't be parsed or looked up counts as no answer, so the servers after it still
    // get their turn.
    try {
        return AskTimeServer(server).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<uint64_t> AskTimeServer(const std::string& server) {
    std::string request(kPacketBytes, '\0');
    request[0] = kVersion3Client;

    const ServerAddress target = ServerAddress::Parse(server, kStandardPort);
    for (const std::string& address : LookUpHost(target.host, kTimeout)) {
        const auto reply = ExchangeDatagram(address, target.port, request, kTimeout);
        // No reply becomes an empty one, which fails the size check, and the next address is
        // tried.
        if (const auto time = TransmitTime(reply.value_or(""))) return time;
    }
    return std::nullopt;
}

std::future<bool> ProbeTimeServers(std::vector<std::string> servers) {
    return RunDetached([servers = std::move(servers)] { return std::any_of(servers.begin(), servers.end(), Answers); });
}

}  // namespace vf
