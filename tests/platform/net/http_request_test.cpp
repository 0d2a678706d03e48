/*
 * Runs real requests against servers on the loopback interface and checks what reaches the caller
 * as text or error. ScriptedServer sends raw replies, or stays silent to play a hanging host,
 * while an openssl child process serves TLS. Requests run in the background: Get and Post return a
 * handle, and Await waits for it to finish. One test switches the process-wide Network::enabled
 * off and has to put it back for the others.
 */
#include "platform/net/http_request.h"

#include <sys/socket.h>

#include <array>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/net/network.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"
#include "support/loopback.h"

namespace vf {
namespace {

using testing::HasSubstr;

/// Takes connections, and answers only when told to.
struct ScriptedServer {
    // Listening is enough for a client to connect, since the system completes the handshake
    // without an accept. A request that nobody answers therefore hangs after connecting instead of
    // being refused.
    ScriptedServer() { listen(socket.link.Get(), 8); }

    std::string Url(std::string_view host = "127.0.0.1") const {
        return fmt::format("http://{}:{}/", host, socket.port);
    }

    // Serves a single connection on a second thread while this one awaits the reply. The jthread
    // joins on return, after the result has been made, so a request that never connected would
    // leave accept, and with it this call, waiting.
    HttpRequest Answer(const std::string& reply, HttpLimits limits) const {
        const std::jthread server([&] {
            const FileDescriptor client(accept(socket.link.Get(), nullptr, nullptr));
            std::array<char, 4096> request;
            // The request is read though its content doesn't matter: closing a socket with unread
            // data can reset the connection and cost the client the reply.
            recv(client.Get(), request.data(), request.size(), 0);
            // The client may already have hung up, for instance on a reply that is too long;
            // without MSG_NOSIGNAL that could raise SIGPIPE and end the whole test program.
            send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
        });
        return Await(HttpRequest::Get(Url(), limits));
    }

    LoopbackSocket socket{SOCK_STREAM};
};

TEST(HttpRequest, HandsOverOnlyWholeRepliesWithinTheBound) {
    // With a bound of 7 bytes, "success" just fits. A failing status keeps its text beside the
    // error, and a redirect is an error and isn't followed. A reply that declares 8 bytes, or
    // sends 8 without declaring them, hands over no part of its text.
    const struct {
        std::string reply, text;
        bool fails;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nsuccess", "success", false},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops", "oops", true},
        {"HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n", "", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nsuccess", "", true},
        {"HTTP/1.1 200 OK\r\n\r\nsuccess!", "", true},
        {"success", "", true},
        {"", "", true},
    };
    for (const auto& [reply, text, fails] : cases) {
        const HttpRequest request = ScriptedServer().Answer(reply, {.maxReplyBytes = 7});
        EXPECT_EQ(request.Text(), text) << reply;
        EXPECT_EQ(!request.Error().empty(), fails) << reply;
    }
}

TEST(HttpRequest, NeitherWaitsForAHangingHostNorLastsForEver) {
    const ScriptedServer server;
    // Get returns before any answer, and dropping the unfinished request here must not wait for
    // one either.
    EXPECT_FALSE(HttpRequest::Get(server.Url()).Done());
    const HttpLimits impatient{.timeout = std::chrono::milliseconds(50)};
    EXPECT_THAT(Await(HttpRequest::Get(server.Url(), impatient)).Error(), HasSubstr("Timeout"));
}

TEST(HttpRequest, SpeaksPlainHttpToLoopbackOnly) {
    const ScriptedServer server;
    for (const std::string& url : {server.Url("127.0.0.1.invalid"), server.Url("localhost@far.invalid"),
                                   server.Url("0.0.0.0"), std::string("file:///etc/passwd")})
        EXPECT_THAT(Await(HttpRequest::Get(url)).Error(), HasSubstr("Only https")) << url;
}

TEST(HttpRequest, RefusesAnUntrustedCertificate) {
    const TempFolder folder;
    const std::string key = folder.path / "key", certificate = folder.path / "certificate";
    // Self-signed for the very name that is requested below, so a name mismatch can't be the
    // reason for the refusal.
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                            "-keyout", key, "-out", certificate})
                  .Wait(),
              0);
    ChildProcess server(
        {"openssl", "s_server", "-accept", "127.0.0.1:0", "-www", "-no_dhe", "-key", key, "-cert", certificate});
    // Port 0 lets the system choose a free one. Waiting for this line ensures that the server is
    // listening, and the text from its last colon on is the port to use.
    const std::string accepting = server.ReadLine();
    const std::string url = "https://localhost" + accepting.substr(accepting.rfind(':'));
    EXPECT_THAT(Await(HttpRequest::Get(url)).Error(), HasSubstr("SSL peer certificate"));
}

TEST(HttpRequest, FailsAtOnceWhileTheNetworkIsOff) {
    Network::enabled = false;
    HttpRequest request = HttpRequest::Post(ScriptedServer().Url());
    // Switched back before the checks, which shows that the refusal was settled inside Post.
    Network::enabled = true;
    EXPECT_TRUE(request.Done());
    EXPECT_THAT(request.Error(), HasSubstr("turned off"));
}

}  // namespace
}  // namespace vf
