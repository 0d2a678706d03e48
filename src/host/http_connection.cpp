#include "host/http_connection.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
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

enum Status {
    kOk = 200,
    kNotModified = 304,
    kBadRequest = 400,
    kUriTooLong = 414,
    kServiceUnavailable = 503,
};

// The time for each step: the head from when the connection opens or the last reply has gone, the body from the end of
// the head, and so on. A silent or dripping client is closed when its time is up, and until then holds only its seat.
constexpr auto kHeadTime = seconds(10);
constexpr auto kBodyTime = seconds(20);
constexpr auto kReplyTime = seconds(20);
/// A long reply, such as a module of the game, gets more time at this many bytes a second.
constexpr size_t kSlowestReplyRate = 128 << 10;
constexpr auto kFinishTime = seconds(1);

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

}  // namespace

HttpConnection::HttpConnection(HttpSocket socket, HttpServices services, std::function<void()> closed)
    : socket(std::move(socket)), services(services), closed(std::move(closed)), deadline(this->socket.get_executor()) {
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
    auto admitted = services.table.Admit([weak = weak_from_this(), network = socket.get_executor()] {
        asio::post(network, [weak] {
            const auto self = weak.lock();
            if (self && self->phase == Phase::Head) self->Close();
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
    if (error == http::error::header_limit) {
        const std::string_view head(static_cast<const char*>(buffer.data().data()), buffer.size());
        return Reply(
            {head.substr(0, kMaxHeadBytes).find("\r\n") == std::string_view::npos ? kUriTooLong : kBadRequest});
    }
    if (error) return IsMalformed(error) ? Reply({kBadRequest}) : Close();

    seat->Stand();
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
    // A client that asks whether to go on would otherwise wait a while before it sends the body.
    if (boost::beast::iequals(parser->get()[http::field::expect], "100-continue")) {
        error_code ignored;
        socket.send(asio::buffer(kContinue), 0, ignored);
    }
    http::async_read(socket, buffer, *parser, [self = shared_from_this()](error_code error, size_t) {
        if (!self->socket.is_open()) return;
        if (error) return IsMalformed(error) ? self->Reply({kBadRequest}) : self->Close();
        self->Answer();
    });
}

void HttpConnection::Answer() {
    Enter(Phase::Answer, std::nullopt);
    // The guard keeps the network running until the reply is back from the worker, so that a stopping host sends it.
    asio::post(services.workers, [self = shared_from_this(), running = asio::make_work_guard(services.network)] {
        const auto& request = self->parser->get();
        const HttpReply reply = self->services.handler.Answer(request, request.body());
        // Only an answered request that was read to its end leaves the connection ready for the next one.
        self->keepOpen = (reply.status == kOk || reply.status == kNotModified) && request.version() == 11 &&
                         request.keep_alive() && self->parser->is_done();
        self->Compose(reply);
        // Nothing else touches the connection while it waits for its answer. So the worker sends what the socket takes
        // at once, and the client does not wait for the hand-over back to the network.
        error_code ignored;
        const size_t sent = self->socket.write_some(asio::buffer(self->outgoing), ignored);
        asio::post(self->socket.get_executor(), [self, sent] { self->Send(sent); });
    });
}

void HttpConnection::Reply(const HttpReply& reply) {
    keepOpen = false;
    Compose(reply);
    Send(0);
}

void HttpConnection::Compose(const HttpReply& reply) {
    const std::string_view reason = View(http::obsolete_reason(static_cast<http::status>(reply.status)));
    outgoing = fmt::format("HTTP/1.1 {} {}\r\n{}{}{}", reply.status, reason, reply.headers, kIsolationHeaders,
                           keepOpen ? "" : "Connection: close\r\n");
    // A reply that a cache already holds has no length of its own.
    if (reply.status != kNotModified) outgoing += fmt::format("Content-Length: {}\r\n", reply.body.size());
    outgoing += "\r\n";
    if (!reply.headOnly) outgoing += reply.body;
}

void HttpConnection::Send(size_t sent) {
    if (sent == outgoing.size()) return Sent();
    Enter(Phase::Reply, kReplyTime + seconds(outgoing.size() / kSlowestReplyRate));
    asio::async_write(socket, asio::buffer(outgoing) + sent, [self = shared_from_this()](error_code error, size_t) {
        if (!self->socket.is_open()) return;
        error ? self->Close() : self->Sent();
    });
}

void HttpConnection::Sent() {
    if (!keepOpen) return Finish();
    // Waiting for the next request, the connection may again be closed to make room.
    seat->Sit();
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

void HttpConnection::Enter(Phase next, std::optional<std::chrono::steady_clock::duration> allowed) {
    using Clock = std::chrono::steady_clock;
    phase = next;
    deadline.expires_at(allowed ? Clock::now() + *allowed : Clock::time_point::max());
    if (!allowed) return;
    // A wait that ended just before the deadline moved finds it in the future.
    deadline.async_wait([self = shared_from_this()](error_code error) {
        if (!error && self->deadline.expiry() <= Clock::now()) self->Close();
    });
}

void HttpConnection::Close() {
    error_code ignored;
    socket.close(ignored);
    deadline.cancel();
}

}  // namespace vf::host
