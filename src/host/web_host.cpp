#include "host/web_host.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>

#include "host/client_stream.h"
#include "platform/codec/base64.h"

namespace vf::host {
namespace {

using httplib::Request;
using httplib::Response;

constexpr size_t kThreads = 32;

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

struct Route {
    std::string_view method;
    std::string_view path;
    Endpoint endpoint;
};

constexpr char kCloudSavePath[] = "/sql/lkjlkjh.php";
constexpr Route kRoutes[] = {
    {"GET", "/sql/ahethe6.php", Endpoint::MainBoard}, {"GET", "/sql/ahethe4.php", Endpoint::ArcadeBoard},
    {"GET", "/sql/ahethe1.php", Endpoint::CloudLoad}, {"POST", "/sql/gfdgfgs.php", Endpoint::ScoreWrite},
    {"POST", kCloudSavePath, Endpoint::CloudSave},
};

/// The query string as it was sent: decoding it as a form would turn Base64's "+" into a blank.
std::string_view RawQuery(const Request& request) {
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : std::string_view(request.target).substr(mark + 1);
}

void Refuse(Response& response, Status status) { response.status = status; }

}  // namespace

class WebHost::Server : public httplib::Server {
public:
    explicit Server(Store& store) : store(store) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        // The default options would let a second host share the port unnoticed.
        set_socket_options([](socket_t listener) {
            const int yes = 1;
            setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_pre_routing_handler([this](const Request& request, Response& response) {
            AnswerFromHead(request, response);
            return response.status < 0 ? HandlerResponse::Unhandled : HandlerResponse::Handled;
        });
        Post(kCloudSavePath, [this](const Request& request, Response& response) {
            Answer(Endpoint::CloudSave, request.get_file_value("q").content, response);
        });
        // Only the library's parsers get here, when they throw over a malformed request.
        set_exception_handler([](const Request&, Response& response, auto) { Refuse(response, kBadRequest); });
    }

    ~Server() override {
        stop();
        if (accepting.joinable()) accepting.join();
    }

    int Listen(const std::string& address, int port) {
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // The library's own queue holds five waiting connections; the next ones would retry a second later.
        if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error(fmt::format("Could not listen on {}:{}", address, port));
        accepting = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();  // Before that, stop() would go unheard.
        return bound;
    }

    /// One request per connection: the game sends them seldom, and an idle connection would hold a thread.
    void Serve(FileDescriptor connection) {
        ClientStream stream(std::move(connection));
        bool closedByClient = false;
        process_request(stream, true, closedByClient, [&](Request& request) {
            stream.AllowBody(kMaxBodyBytes);
            // Replies go out whole and as they are, so that a small request cannot ask for much work.
            request.ranges.clear();
            request.headers.erase("Accept-Encoding");
        });
        stream.Finish();
    }

private:
    bool process_and_close_socket(socket_t connection) override {
        Serve(FileDescriptor(connection));
        return true;
    }

    /// Answers all but an acceptable cloud save, the only request whose body is read.
    void AnswerFromHead(const Request& request, Response& response) {
        const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                          [&](const Route& candidate) { return candidate.path == request.path; });
        if (route == std::end(kRoutes)) return Refuse(response, kNotFound);
        if (route->method != request.method) return Refuse(response, kMethodNotAllowed);
        if (request.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes)
            return Refuse(response, kContentTooLarge);
        if (route->endpoint != Endpoint::CloudSave) return Answer(route->endpoint, RawQuery(request), response);
        // A compressed body could unpack to any size.
        if (!request.is_multipart_form_data() || request.has_header("Content-Encoding"))
            Refuse(response, kUnsupportedMediaType);
    }

    void Answer(Endpoint endpoint, std::string_view base64, Response& response) {
        auto statement = MatchStatement(endpoint, DecodeBase64(base64).value_or(""));
        if (!statement) return Refuse(response, kBadRequest);
        try {
            response.set_content(store.Answer(std::move(*statement)), "text/plain");
            response.set_header("Cache-Control", "no-store");
            response.status = kOk;
        } catch (const std::exception& error) {
            fmt::print(stderr, "The database failed: {}\n", error.what());
            Refuse(response, kServiceUnavailable);
        }
    }

    Store& store;
    std::thread accepting;
};

WebHost::WebHost(Store& store) : server(std::make_unique<Server>(store)) {}
WebHost::~WebHost() = default;

int WebHost::Listen(const std::string& address, int port) { return server->Listen(address, port); }
void WebHost::Serve(FileDescriptor connection) { server->Serve(std::move(connection)); }

}  // namespace vf::host
