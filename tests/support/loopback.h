#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/file_descriptor.h"
#include "platform/net/http_request.h"

namespace vf {

/// A socket of the given type (SOCK_STREAM or SOCK_DGRAM), bound to a free port of 127.0.0.1.
struct LoopbackSocket {
    explicit LoopbackSocket(int type);

    FileDescriptor link;
    uint16_t port = 0;
};

/// Sends raw bytes to a loopback port and returns all that comes back.
std::string ExchangeBytes(uint16_t port, std::string_view request);

/// Polls a request to its end.
HttpRequest Await(HttpRequest request);

}  // namespace vf
