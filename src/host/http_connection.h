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

namespace vf::host {

using HttpSocket = boost::asio::generic::stream_protocol::socket;
using HttpHead = boost::beast::http::request_header<>;

struct HttpReply {
    int status;
    std::string body;
    std::string headers;    ///< Lines that go before the ones that every reply has, each with its "\r\n".
    bool headOnly = false;  ///< Sends the head that the body would have, without the body, as HEAD asks.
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
    enum class Phase { Head, Body, Answer, Reply, Finish };

    void ReadHead();
    void OnHead(boost::beast::error_code error);
    void ReadBody();
    void Answer();
    void Reply(const HttpReply& reply);
    void Compose(const HttpReply& reply);
    void Send(size_t sent);
    void Sent();
    void Finish();
    void Drain();
    void Enter(Phase next, std::optional<std::chrono::steady_clock::duration> allowed);
    void Close();

    HttpSocket socket;
    HttpServices services;
    std::function<void()> closed;
    std::optional<ConnectionTable::Seat> seat;
    boost::asio::steady_timer deadline;
    boost::beast::flat_buffer buffer;
    std::optional<Parser> parser;
    std::string outgoing;
    bool keepOpen = false;
    Phase phase = Phase::Head;
};

}  // namespace vf::host
