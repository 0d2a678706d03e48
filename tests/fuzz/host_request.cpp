/*
 * Sends mutated HTTP requests to a web host over an in-memory store and aborts on a 5xx status, or
 * on a 4xx reply with a body. Odd seeds mutate the statement beneath its Base64 and even ones the
 * raw request; Emit hands either back to libFuzzer.
 */
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "host/store.h"
#include "host/web_host.h"
#include "mutation.h"
#include "platform/codec/base64.h"

namespace vf::host {
namespace {

// Gives nothing when either marker is missing: a failed first search passes npos on as the end.
std::optional<std::string> Between(std::string_view text, std::string_view before, std::string_view after) {
    const size_t begin = text.find(before);
    const size_t end = begin == std::string_view::npos ? begin : text.find(after, begin + before.size());
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(begin + before.size(), end - begin - before.size()));
}

/// The Base64 of the request's statement: its query, else its form field.
std::optional<std::string> Statement(std::string_view request) {
    const auto query = Between(request.substr(0, request.find("\r\n")), "?", " ");
    return query ? query : Between(request, "name=\"q\"\r\n\r\n", "\r\n");
}

/// Chance would never find a statement behind its Base64, so half of the mutations change the statement, wherever the
/// request carries it, and keep the body's length in step.
std::string Restated(std::string request) {
    const auto old = Statement(request);
    const auto statement = old ? DecodeBase64(*old) : std::nullopt;
    if (!statement || old->empty()) return vf::Mutated(std::move(request));

    const std::string fresh = EncodeBase64(vf::Mutated(*statement));
    // The search resumes behind the inserted text, so a new statement that contains the old one is
    // not replaced again and the loop ends.
    for (size_t at = request.find(*old); at != std::string::npos; at = request.find(*old, at + fresh.size()))
        request.replace(at, old->size(), fresh);
    const size_t head = request.find("\r\n\r\n"), length = request.find("Content-Length: ");
    if (head == std::string::npos || length > head) return request;
    const size_t digits = length + 16;
    // 16 is the length of "Content-Length: " and 4 that of the blank line after the head. The
    // body's size is worked out before the digits change, so a longer or shorter number does not
    // upset it.
    request.replace(digits, request.find("\r\n", digits) - digits, std::to_string(request.size() - head - 4));
    return request;
}

std::string ReplyTo(const std::string& request) {
    static Store store(SqliteDatabase(":memory:"));
    static WebHost host(store);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) std::abort();
    const FileDescriptor client(ends[0]);
    // The request is sent and the writing side shut before Serve runs, since one thread plays both
    // ends: the host finds the data and its end already waiting.
    send(client.Get(), request.data(), request.size(), 0);
    shutdown(client.Get(), SHUT_WR);
    host.Serve(FileDescriptor(ends[1]));

    std::array<char, 1024> reply;
    // recv returns -1 when there is no reply; the maximum turns that into an empty string.
    return std::string(reply.data(), std::max<ssize_t>(recv(client.Get(), reply.data(), reply.size(), 0), 0));
}

}  // namespace
}  // namespace vf::host

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::string request(reinterpret_cast<const char*>(data), size);
    request = seed % 2 ? vf::host::Restated(std::move(request)) : vf::Mutated(std::move(request));
    return vf::Emit(request, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply = vf::host::ReplyTo({reinterpret_cast<const char*>(data), size});
    const bool failed = reply.starts_with("HTTP/1.1 5");
    const bool refusedWithBody = reply.starts_with("HTTP/1.1 4") && !reply.ends_with("\r\n\r\n");
    if (failed || refusedWithBody) std::abort();
    return 0;
}
