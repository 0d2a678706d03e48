#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "host/connection_table.h"
#include "platform/base/file_descriptor.h"

namespace vf::host {

using HttpSocket = boost::asio::generic::stream_protocol::socket;
using HttpHead = boost::beast::http::request_header<>;

/// A file that a reply sends as its body, read from the disk as the client takes it, so that a slow client costs only
/// its socket's buffer.
struct FileBody {
    FileDescriptor file;
    uint64_t size = 0;
};

struct HttpReply {
    int status;
    std::string body;
    std::string headers;    ///< Lines that go before the ones that every reply has, each with its "\r\n".
    bool headOnly = false;  ///< Sends the head that the body would have, without the body, as HEAD asks.
    /// In place of `body`: bytes that every reply of them sends from one copy, such as a compressed module.
    std::shared_ptr<const std::string> sharedBody;
    /// In place of `body`: an open file.
    std::optional<FileBody> file;

    uint64_t BodySize() const;
};

/// What a host makes of its requests.
class RequestHandler {
public:
    virtual ~RequestHandler() = default;

    /// A status to refuse a request with as soon as its head has arrived; 0 lets it be answered. Runs among the
    /// connections, so it must not wait.
    virtual int Screen(const HttpHead& head) = 0;

    /// How many bytes of body a request that passed the screen may have, to be read before it is answered; 0 answers it
    /// from its head alone.
    virtual size_t BodyAllowance(const HttpHead& head) = 0;

    /// The answer to a request that passed the screen. Runs on a worker, and may wait for the database.
    virtual HttpReply Answer(const HttpHead& head, std::string_view body) = 0;
};

/// What every connection shares.
struct HttpServices {
    boost::asio::io_context& network;
    RequestHandler& handler;
    ConnectionTable& table;
    boost::asio::thread_pool& workers;
};

/// One client's connection: for each request the head, the body if the handler wants it, and the reply; after the last
/// one a moment for the client to read it. Each step has a deadline, and nothing holds a thread while the client is
/// slow.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    /// `closed` runs once the connection is over.
    HttpConnection(HttpSocket socket, HttpServices services, std::function<void()> closed = {});
    ~HttpConnection();

    void Start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Clock = std::chrono::steady_clock;
    enum class Phase { Head, Body, Answer, Reply, Finish };

    /// The bytes that a body or a reply has moved since it began, to tell a client that keeps up from one that stalls.
    struct Pace {
        Clock::time_point start;
        uint64_t bytes = 0;

        /// When the transfer falls behind the given rate, in bytes a second, after the grace.
        Clock::time_point Behind(Clock::duration grace, uint64_t rate) const;
    };

    void ReadHead();
    void OnHead(boost::beast::error_code error);
    void ReadBody();
    void ReadSomeBody();
    void KeepPace();
    void Answer();
    void Respond();
    void Reply(HttpReply reply);
    void Compose(HttpReply reply);
    void Send(size_t sent);
    void Transmit();
    void TransmitFile();
    void Moved(size_t bytes);
    std::string_view Unsent() const;
    void Sent();
    void Finish();
    void Drain();
    void Enter(Phase next, std::optional<Clock::duration> allowed);
    void AwaitDeadline();
    void Sit();
    void Stand();
    void Close();
    void Drop();

    HttpSocket socket;
    HttpServices services;
    std::function<void()> closed;
    std::optional<ConnectionTable::Seat> seat;
    bool idle = true;  ///< Whether the seat may be taken: before a request, and while a body lags.
    boost::asio::steady_timer deadline;
    Clock::time_point due;  ///< When the current step's time is up; the timer follows it when it moves on.
    boost::asio::steady_timer pacer;
    Pace pace;
    boost::beast::flat_buffer buffer;
    std::optional<Parser> parser;

    // The reply as it goes: its head and own body, then a shared body or a file.
    std::string outgoing;
    std::shared_ptr<const std::string> shared;
    std::optional<FileBody> file;
    uint64_t written = 0;  ///< Of the head and the body in memory.
    uint64_t fileSent = 0;

    bool keepOpen = false;
    Phase phase = Phase::Head;
};

}  // namespace vf::host
