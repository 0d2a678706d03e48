#include "host/web_host.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <future>
#include <new>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "host/connection_table.h"
#include "host/http_connection.h"
#include "host/multipart_form.h"
#include "platform/codec/base64.h"

namespace vf::host {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

/// Enough threads to keep the network moving; none of them ever waits for a client or the database.
constexpr size_t kNetworkThreads = 8;
/// The database work: as many at once as the database served before, so that its throughput stays.
constexpr size_t kWorkers = 32;
/// Open connections, silent ones included. The host takes as many files as the system lets it, and keeps some over.
constexpr size_t kMaxConnections = 16'384;
constexpr rlim_t kSpareFiles = 256;
/// How long to wait before accepting again when the process has no file to spare.
constexpr std::chrono::milliseconds kFullPause{50};

/// The longest cloud copy in Base64, with room for the statement and the form around it.
constexpr size_t kMaxBodyBytes = kMaxCloudCopyBytes / 3 * 4 + 4096;

enum Status {
    kOk = 200,
    kBadRequest = 400,
    kNotFound = 404,
    kMethodNotAllowed = 405,
    kContentTooLarge = 413,
    kUnsupportedMediaType = 415,
    kServiceUnavailable = 503,
};

constexpr std::string_view kAnswerHeaders = "Cache-Control: no-store\r\nContent-Type: text/plain\r\n";

/// The clock, for the web game, which cannot ask a time server itself.
constexpr std::string_view kTimePath = "/time";
/// Its reply counts milliseconds from the start of 1900 (UTC), as time servers do.
constexpr std::chrono::milliseconds kFrom1900To1970 = std::chrono::seconds(2'208'988'800);

struct Route {
    std::string_view method;
    std::string_view path;
    Endpoint endpoint;
};

constexpr Route kRoutes[] = {
    {"GET", "/sql/ahethe6.php", Endpoint::MainBoard},  {"GET", "/sql/ahethe4.php", Endpoint::ArcadeBoard},
    {"GET", "/sql/ahethe1.php", Endpoint::CloudLoad},  {"POST", "/sql/gfdgfgs.php", Endpoint::ScoreWrite},
    {"POST", "/sql/lkjlkjh.php", Endpoint::CloudSave},
};

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

/// The target up to its query, and the query as it was sent: decoding it as a form would turn Base64's "+" into a
/// blank.
std::pair<std::string_view, std::string_view> PathAndQuery(const HttpHead& head) {
    const std::string_view target = View(head.target());
    const size_t mark = std::min(target.find('?'), target.size());
    return {target.substr(0, mark), target.substr(std::min(mark + 1, target.size()))};
}

const Route* RouteOf(const HttpHead& head) {
    const std::string_view path = PathAndQuery(head).first;
    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    return route == std::end(kRoutes) ? nullptr : route;
}

HttpReply TimeReply() {
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now()).time_since_epoch() + kFrom1900To1970;
    return {kOk, std::to_string(now.count()), std::string(kAnswerHeaders)};
}

uint64_t ContentLength(const HttpHead& head) {
    // The parser has checked the value already.
    const std::string_view text = View(head[http::field::content_length]);
    uint64_t length = 0;
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

/// Whether accepting failed for want of files or memory, which a moment may bring back.
bool IsShortOfResources(const error_code& error) {
    using boost::system::errc::make_error_code;
    namespace errc = boost::system::errc;
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || error == make_error_code(errc::too_many_files_open_in_system);
}

/// Raises the limit on open files as far as the system allows, and returns how many connections fit within it.
size_t ConnectionCapacity() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return std::min<rlim_t>(kMaxConnections, files.rlim_cur - std::min(files.rlim_cur / 2, kSpareFiles));
}

}  // namespace

class WebHost::Server : public RequestHandler {
public:
    Server(Store& store, Site* site, size_t capacity, double addressShare)
        : store(store),
          site(site),
          table(capacity, std::max<size_t>(1, static_cast<size_t>(static_cast<double>(capacity) * addressShare))) {
        for (NetworkThread& share : network) share.thread = std::thread([&share] { Run(share.io); });
    }

    ~Server() override {
        // Each thread closes the waiting connections once it accepts no more, so that none is left to its deadline.
        for (NetworkThread& share : network) {
            asio::post(share.io, [this, &share] {
                error_code ignored;
                share.acceptor.close(ignored);
                share.pause.cancel();
                table.CloseWaiting();
            });
            share.running.reset();
        }
        for (NetworkThread& share : network) share.thread.join();
        workers.join();
    }

    int Listen(const std::string& address, int port) {
        tcp::acceptor& first = network[0].acceptor;
        try {
            tcp::resolver resolver(network[0].io);
            const tcp::endpoint at = *resolver.resolve(address, std::to_string(port), tcp::resolver::passive).begin();
            first.open(at.protocol());
            // Without it a restarted host would wait for the old connections to time out; it does not let a second
            // host share the port.
            first.set_option(asio::socket_base::reuse_address(true));
            first.bind(at);
            first.listen(asio::socket_base::max_listen_connections);
            // Every thread takes connections from the one socket, and keeps them.
            for (NetworkThread& share : network)
                if (&share != &network[0]) share.acceptor.assign(at.protocol(), dup(first.native_handle()));
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("Could not listen on {}:{}", address, port));
        }
        for (NetworkThread& share : network) asio::post(share.io, [this, &share] { Accept(share); });
        return first.local_endpoint().port();
    }

    void Serve(FileDescriptor connection) {
        asio::io_context& io = network[0].io;
        HttpSocket socket(io);
        socket.assign(asio::generic::stream_protocol(AF_UNIX, 0), dup(connection.Get()));
        std::promise<void> over;
        auto done = over.get_future();
        std::make_shared<HttpConnection>(std::move(socket), Services(io), [&over] { over.set_value(); })->Start();
        done.wait();
    }

private:
    /// A thread of the network and the connections that it has taken: they need no lock, and no hand-over.
    struct NetworkThread {
        asio::io_context io{1};
        asio::executor_work_guard<asio::io_context::executor_type> running = asio::make_work_guard(io);
        tcp::acceptor acceptor{io};
        asio::steady_timer pause{io};
        std::thread thread;
    };

    /// Runs a thread's connections until the host stops. A failure in one of them, such as memory running out, ends
    /// that connection only: its handler let go of it.
    static void Run(asio::io_context& io) {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& error) {
                fmt::print(stderr, "A connection failed: {}\n", error.what());
            }
        }
    }

    HttpServices Services(asio::io_context& io) {
        return {.network = io, .handler = *this, .table = table, .workers = workers};
    }

    void Accept(NetworkThread& share) {
        share.acceptor.async_accept([this, &share](error_code error, tcp::socket client) {
            if (!share.acceptor.is_open()) return;
            if (IsShortOfResources(error)) {
                // The connections already open go on; the waiting ones get their turn once files are free.
                share.pause.expires_after(kFullPause);
                return share.pause.async_wait([this, &share](error_code cancelled) {
                    if (!cancelled) Accept(share);
                });
            }
            try {
                if (!error)
                    std::make_shared<HttpConnection>(HttpSocket(std::move(client)), Services(share.io))->Start();
            } catch (const std::bad_alloc&) {
                // The client goes unanswered, and the next may find memory enough.
            }
            Accept(share);
        });
    }

    int Screen(const HttpHead& head) override {
        if (head.method() == http::verb::unknown) return kBadRequest;
        const Route* route = RouteOf(head);
        if (!route) return ScreenOther(head);
        if (route->method != View(head.method_string())) return kMethodNotAllowed;
        if (ContentLength(head) > kMaxBodyBytes) return kContentTooLarge;
        // A compressed body could unpack to any size.
        const bool form = View(head[http::field::content_type]).starts_with("multipart/form-data");
        if (route->endpoint == Endpoint::CloudSave && (!form || head.count(http::field::content_encoding)))
            return kUnsupportedMediaType;
        return 0;
    }

    /// The clock and the site, which are only read.
    int ScreenOther(const HttpHead& head) const {
        if (PathAndQuery(head).first != kTimePath && !site) return kNotFound;
        const bool reading = head.method() == http::verb::get || head.method() == http::verb::head;
        return reading ? 0 : kMethodNotAllowed;
    }

    /// A cloud save is the only request whose body is read.
    size_t BodyAllowance(const HttpHead& head) override {
        const Route* route = RouteOf(head);
        return route && route->endpoint == Endpoint::CloudSave ? kMaxBodyBytes : 0;
    }

    HttpReply Answer(const HttpHead& head, std::string_view body) override {
        const Route* route = RouteOf(head);
        if (!route) {
            const std::string_view path = PathAndQuery(head).first;
            HttpReply reply = path == kTimePath ? TimeReply() : site->Answer(path, head);
            reply.headOnly = head.method() == http::verb::head;
            return reply;
        }
        const Endpoint endpoint = route->endpoint;
        const std::string_view base64 = endpoint == Endpoint::CloudSave
                                            ? FormField(View(head[http::field::content_type]), body, "q").value_or("")
                                            : PathAndQuery(head).second;
        auto statement = MatchStatement(endpoint, DecodeBase64(base64).value_or(""));
        if (!statement) return {kBadRequest};
        try {
            return {kOk, store.Answer(std::move(*statement)), std::string(kAnswerHeaders)};
        } catch (const std::exception& error) {
            fmt::print(stderr, "The database failed: {}\n", error.what());
            return {kServiceUnavailable};
        }
    }

    Store& store;
    Site* site;
    std::array<NetworkThread, kNetworkThreads> network;
    asio::thread_pool workers{kWorkers};
    ConnectionTable table;
};

WebHost::WebHost(Store& store, Site* site, double addressShare)
    : server(std::make_unique<Server>(store, site, ConnectionCapacity(), addressShare)) {}
WebHost::~WebHost() = default;

int WebHost::Listen(const std::string& address, int port) { return server->Listen(address, port); }
void WebHost::Serve(FileDescriptor connection) { server->Serve(std::move(connection)); }

}  // namespace vf::host
