#include "host/http_connection.h"

#include <sys/sendfile.h>
#include <sys/socket.h>

#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>

namespace vf::host {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::beast::error_code;
using std::chrono::seconds;

/// The request line and the headers together.
constexpr size_t kMaxHeadBytes = 16 << 10;
/// Clients and proxies commonly refuse longer targets, and the game's are far shorter.
constexpr size_t kMaxTargetBytes = 8 << 10;
constexpr size_t kDrainBytes = 4096;
/// The most that one step of a reply hands to the socket, so that a fast client of a large file lets the others on its
/// thread have their turn.
constexpr size_t kPieceBytes = 256 << 10;

enum Status {
    kOk = 200,
    kNotModified = 304,
    kBadRequest = 400,
    kContentTooLarge = 413,
    kUriTooLong = 414,
    kFieldsTooLarge = 431,
    kServiceUnavailable = 503,
};

// The time for each step: the head from when the connection opens or the last reply has gone, the body from the end of
// the head, and so on. A silent or dripping client is closed when its time is up, and until then holds only its seat.
constexpr auto kHeadTime = seconds(10);
constexpr auto kBodyTime = seconds(20);
constexpr auto kFinishTime = seconds(1);

// A body that lags behind this pace, after its first moments, no longer counts as work: its seat goes to a newcomer
// when the host is full, as a silent connection's does. A cloud copy is at most 2.7 MB, which this rate carries in the
// body's time.
constexpr auto kBodyGrace = seconds(2);
constexpr uint64_t kSlowestBodyRate = 16 << 10;  // bytes a second

// A reply that lags behind this pace after its first seconds, or stops for as long, is dropped: a client that reads
// slowly, or not at all, holds a socket and nothing more for a bounded time.
constexpr auto kReplyGrace = seconds(10);
constexpr auto kReplyStall = seconds(10);
constexpr uint64_t kSlowestReplyRate = 16 << 10;  // bytes a second

/// Every reply lets the page that it belongs to run isolated from other sites, as its threads need, and belongs to no
/// other site's page.
constexpr std::string_view kIsolationHeaders =
    "Cross-Origin-Opener-Policy: same-origin\r\nCross-Origin-Embedder-Policy: require-corp\r\n"
    "Cross-Origin-Resource-Policy: same-origin\r\n";

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

/// Whether the error says what the client sent was not HTTP, rather than that it left or that the deadline passed.
bool IsMalformed(const error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream;
}

/// Whose the connection is, for the share of seats that one client may hold: the IPv4 address, or the IPv6 network
/// (the first 64 bits, which one home or phone is given whole). Local sockets are all one client.
std::string ClientOf(const HttpSocket& socket) {
    error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error) return {};
    const auto* address = reinterpret_cast<const char*>(peer.data());
    if (peer.data()->sa_family == AF_INET) return {address + offsetof(sockaddr_in, sin_addr), sizeof(in_addr)};
    if (peer.data()->sa_family == AF_INET6) return {address + offsetof(sockaddr_in6, sin6_addr), 8};
    return {};
}

}  // namespace

uint64_t HttpReply::BodySize() const { return file ? file->size : sharedBody ? sharedBody->size() : body.size(); }

HttpConnection::Clock::time_point HttpConnection::Pace::Behind(Clock::duration grace, uint64_t rate) const {
    return start + grace +
           std::chrono::duration_cast<Clock::duration>(
               std::chrono::duration<double>(static_cast<double>(bytes) / static_cast<double>(rate)));
}

HttpConnection::HttpConnection(HttpSocket socket, HttpServices services, std::function<void()> closed)
    : socket(std::move(socket)),
      services(services),
      closed(std::move(closed)),
      deadline(this->socket.get_executor()),
      pacer(this->socket.get_executor()) {
    // The sends outside the asynchronous steps must not wait for a client that reads slowly.
    error_code ignored;
    this->socket.non_blocking(true, ignored);
}

HttpConnection::~HttpConnection() {
    seat.reset();
    if (closed) closed();
}

void HttpConnection::Start() {
    // The table calls this under its lock, where the last hold on the connection must not go: the connection would then
    // leave its seat, which takes the same lock.
    auto admitted = services.table.Admit(ClientOf(socket), [weak = weak_from_this(), network = socket.get_executor()] {
        asio::post(network, [weak] {
            const auto self = weak.lock();
            if (self && self->idle) self->Close();
        });
    });
    if (admitted) seat.emplace(std::move(*admitted));
    asio::dispatch(socket.get_executor(),
                   [self = shared_from_this()] { self->seat ? self->ReadHead() : self->Reply({kServiceUnavailable}); });
}

void HttpConnection::ReadHead() {
    Enter(Phase::Head, kHeadTime);
    parser.emplace();
    parser->header_limit(kMaxHeadBytes);
    // The handler sets the allowance once it has seen the head.
    parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    http::async_read_header(socket, buffer, *parser,
                            [self = shared_from_this()](error_code error, size_t) { self->OnHead(error); });
}

void HttpConnection::OnHead(error_code error) {
    if (!socket.is_open()) return;
    // The parser takes the request line as soon as it has ended, and the buffer keeps only what follows it: a line that
    // it has taken leaves the fields to blame.
    if (error == http::error::header_limit)
        return Reply({parser->get().target().empty() ? kUriTooLong : kFieldsTooLarge});
    if (error) return IsMalformed(error) ? Reply({kBadRequest}) : Close();

    Stand();
    const HttpHead& head = parser->get();
    if (head.target().size() > kMaxTargetBytes) return Reply({kUriTooLong});
    if (const int refusal = services.handler.Screen(head)) return Reply({refusal});
    if (const size_t allowance = services.handler.BodyAllowance(head)) {
        parser->body_limit(allowance);
        return ReadBody();
    }
    Answer();
}

void HttpConnection::ReadBody() {
    Enter(Phase::Body, kBodyTime);
    pace = {Clock::now()};
    // A client that asks whether to go on would otherwise wait a while before it sends the body.
    if (boost::beast::iequals(parser->get()[http::field::expect], "100-continue")) {
        error_code ignored;
        socket.send(asio::buffer(kContinue), 0, ignored);
    }
    KeepPace();
    ReadSomeBody();
}

void HttpConnection::ReadSomeBody() {
    // A body that was whole with the head (or empty) has nothing more to read, and the parser takes no more.
    if (parser->is_done()) return Answer();
    http::async_read_some(socket, buffer, *parser, [self = shared_from_this()](error_code error, size_t bytes) {
        if (!self->socket.is_open()) return;
        if (error == http::error::body_limit) return self->Reply({kContentTooLarge});
        if (error) return IsMalformed(error) ? self->Reply({kBadRequest}) : self->Close();
        self->pace.bytes += bytes;
        if (self->parser->is_done()) return self->Answer();
        self->KeepPace();
        self->ReadSomeBody();
    });
}

void HttpConnection::KeepPace() {
    const Clock::time_point behind = pace.Behind(kBodyGrace, kSlowestBodyRate);
    if (Clock::now() < behind) Stand();
    pacer.expires_at(behind);
    pacer.async_wait([self = shared_from_this()](error_code error) {
        // A wait that ended just before the body moved on finds the pace kept.
        const bool behind = Clock::now() >= self->pace.Behind(kBodyGrace, kSlowestBodyRate);
        if (!error && self->phase == Phase::Body && behind) self->Sit();
    });
}

void HttpConnection::Answer() {
    Enter(Phase::Answer, std::nullopt);
    Stand();
    pacer.cancel();
    // The guard keeps the network running until the reply is back from the worker, so that a stopping host sends it.
    asio::post(services.workers, [self = shared_from_this(), running = asio::make_work_guard(services.network)] {
        try {
            self->Respond();
        } catch (const std::exception&) {
            // Memory ran out even for the refusal: this connection ends, and the host goes on. Nothing else touches it
            // while it waits for its answer.
            error_code ignored;
            self->socket.close(ignored);
        }
    });
}

void HttpConnection::Respond() {
    const auto& request = parser->get();
    HttpReply reply{kServiceUnavailable};
    try {
        reply = services.handler.Answer(request, request.body());
    } catch (const std::exception& error) {
        // Such as memory running out: this request fails, and the host goes on.
        fmt::print(stderr, "A request failed: {}\n", error.what());
    }
    // Only an answered request that was read to its end leaves the connection ready for the next one.
    keepOpen = (reply.status == kOk || reply.status == kNotModified) && request.version() == 11 &&
               request.keep_alive() && parser->is_done();
    Compose(std::move(reply));
    // Nothing else touches the connection while it waits for its answer. So the worker sends what the socket takes at
    // once, and the client does not wait for the hand-over back to the network.
    error_code ignored;
    const std::string_view unsent = Unsent();
    const size_t sent = socket.write_some(asio::buffer(unsent.data(), unsent.size()), ignored);
    asio::post(socket.get_executor(), [self = shared_from_this(), sent] { self->Send(sent); });
}

void HttpConnection::Reply(HttpReply reply) {
    keepOpen = false;
    Compose(std::move(reply));
    Send(0);
}

void HttpConnection::Compose(HttpReply reply) {
    const std::string_view reason = View(http::obsolete_reason(static_cast<http::status>(reply.status)));
    outgoing = fmt::format("HTTP/1.1 {} {}\r\n{}{}{}", reply.status, reason, reply.headers, kIsolationHeaders,
                           keepOpen ? "" : "Connection: close\r\n");
    // A reply that a cache already holds has no length of its own.
    if (reply.status != kNotModified) outgoing += fmt::format("Content-Length: {}\r\n", reply.BodySize());
    outgoing += "\r\n";
    written = fileSent = 0;
    shared.reset();
    file.reset();
    if (reply.headOnly) return;
    outgoing += reply.body;
    shared = std::move(reply.sharedBody);
    file = std::move(reply.file);
}

void HttpConnection::Send(size_t sent) {
    written += sent;
    if (Unsent().empty() && !file) return Sent();
    Enter(Phase::Reply, kReplyGrace);
    pace = {Clock::now(), sent};
    Transmit();
}

void HttpConnection::Transmit() {
    const std::string_view unsent = Unsent();
    if (unsent.empty()) return file && fileSent < file->size ? TransmitFile() : Sent();
    socket.async_write_some(asio::buffer(unsent.data(), std::min(unsent.size(), kPieceBytes)),
                            [self = shared_from_this()](error_code error, size_t bytes) {
                                if (!self->socket.is_open()) return;
                                if (error) return self->Close();
                                self->written += bytes;
                                self->Moved(bytes);
                            });
}

void HttpConnection::TransmitFile() {
    // The system copies the file's pages to the socket: the host holds none of it.
    socket.async_wait(HttpSocket::wait_write, [self = shared_from_this()](error_code error) {
        if (!self->socket.is_open()) return;
        if (error) return self->Close();
        auto at = static_cast<off_t>(self->fileSent);
        const size_t piece = std::min<uint64_t>(kPieceBytes, self->file->size - self->fileSent);
        const ssize_t bytes = sendfile(self->socket.native_handle(), self->file->file.Get(), &at, piece);
        if (bytes < 0 && (errno == EAGAIN || errno == EINTR)) return self->TransmitFile();
        // A file that shrank while it was sent cannot be the length that the head promised.
        if (bytes <= 0) return self->Drop();
        self->fileSent += bytes;
        self->Moved(bytes);
    });
}

void HttpConnection::Moved(size_t bytes) {
    pace.bytes += bytes;
    due = std::min(pace.Behind(kReplyGrace, kSlowestReplyRate), Clock::now() + kReplyStall);
    Transmit();
}

std::string_view HttpConnection::Unsent() const {
    if (written < outgoing.size()) return std::string_view(outgoing).substr(written);
    return shared ? std::string_view(*shared).substr(written - outgoing.size()) : std::string_view();
}

void HttpConnection::Sent() {
    shared.reset();
    file.reset();
    if (!keepOpen) return Finish();
    // Waiting for the next request, the connection may again be closed to make room.
    Sit();
    ReadHead();
}

void HttpConnection::Finish() {
    Enter(Phase::Finish, kFinishTime);
    // Closing over bytes that the client sent and nobody read would reset the connection, and the client could lose the
    // reply. So the host waits a moment for the client to close first.
    error_code ignored;
    socket.shutdown(HttpSocket::shutdown_send, ignored);
    Drain();
}

void HttpConnection::Drain() {
    buffer.clear();
    socket.async_read_some(buffer.prepare(kDrainBytes), [self = shared_from_this()](error_code error, size_t) {
        if (!self->socket.is_open()) return;
        error ? self->Close() : self->Drain();
    });
}

void HttpConnection::Enter(Phase next, std::optional<Clock::duration> allowed) {
    phase = next;
    due = allowed ? Clock::now() + *allowed : Clock::time_point::max();
    deadline.expires_at(due);
    if (allowed) AwaitDeadline();
}

void HttpConnection::AwaitDeadline() {
    deadline.async_wait([self = shared_from_this()](error_code error) {
        if (error || !self->socket.is_open() || self->due == Clock::time_point::max()) return;
        // The step may have moved its time on since the wait began.
        if (Clock::now() < self->due) {
            self->deadline.expires_at(self->due);
            return self->AwaitDeadline();
        }
        self->phase == Phase::Reply ? self->Drop() : self->Close();
    });
}

void HttpConnection::Sit() {
    if (idle) return;
    seat->Sit();
    idle = true;
}

void HttpConnection::Stand() {
    if (!idle) return;
    seat->Stand();
    idle = false;
}

void HttpConnection::Close() {
    error_code ignored;
    socket.close(ignored);
    deadline.cancel();
    pacer.cancel();
}

void HttpConnection::Drop() {
    // Resetting rather than closing frees at once what the system still holds for a client that does not read.
    error_code ignored;
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    Close();
}

}  // namespace vf::host
