// The page that net_test.py drives. It sends the requests that its address names, each polled once a frame as the
// game polls them, and says on the console how each ended; it also asks for the time, as the time manager does, until
// an answer comes.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/base64.h"
#include "platform/net/http_request.h"
#include "platform/net/network.h"
#include "platform/net/sntp.h"

EM_JS(int, AsksTheHost, (), { return location.search == "?host" ? 1 : 0; });
EM_JS(int, PagePort, (), { return Number(location.port); });

namespace vf {
namespace {

using namespace std::chrono_literals;

struct Probe {
    std::string name;
    HttpRequest request;
};

std::vector<Probe> probes;

/// The text with its line ends shown, so that it stays on one line of the console.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text)
        line += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

/// The requests that a scripted server answers, each in its own way.
void AskTheScriptedServer(const std::string& origin) {
    probes.push_back({"ok", HttpRequest::Get("/ok")});
    probes.push_back({"absolute", HttpRequest::Get(origin + "/ok")});
    probes.push_back({"exact", HttpRequest::Get("/ok", {.maxReplyBytes = 7})});
    probes.push_back({"long", HttpRequest::Get("/long", {.maxReplyBytes = 7})});
    probes.push_back({"status", HttpRequest::Get("/oops")});
    probes.push_back({"redirect", HttpRequest::Get("/moved")});
    probes.push_back({"hang", HttpRequest::Get("/hang", {.timeout = 300ms})});
    probes.push_back({"elsewhere", HttpRequest::Get("http://example.invalid/ok")});
    probes.push_back({"malformed", HttpRequest::Get("http://[nowhere/")});
    probes.push_back({"unreachable", HttpRequest::Get("http://127.0.0.1:9/")});
    probes.push_back({"form", HttpRequest::Post("/echo", {{"q", "SGVs+/8="}, {"lines", "a\r\n--b\n"}})});
    probes.push_back({"empty", HttpRequest::Post("/echo")});
    Network::enabled = false;
    probes.push_back({"off", HttpRequest::Get("/ok")});
    Network::enabled = true;
    // Abandoned at once, it must leave nothing behind in the page.
    { const HttpRequest abandoned = HttpRequest::Get("/hang"); }
}

/// A cloud copy stored and read back through the real host, as the game sends them.
void AskTheHost() {
    probes.push_back(
        {"save", HttpRequest::Post("/sql/lkjlkjh.php",
                                   {{"q", EncodeBase64("INSERT INTO savetest(id, save) VALUES('web', 'blob')")}})});
}

void Step() {
    static bool loaded = false;
    for (auto probe = probes.begin(); probe != probes.end();) {
        if (!probe->request.Done()) {
            ++probe;
            continue;
        }
        std::printf("request %s|%s|%s\n", probe->name.c_str(), probe->request.Error().c_str(),
                    OneLine(probe->request.Text()).c_str());
        if (probe->name == "save" && !loaded) {
            loaded = true;
            const std::string read = EncodeBase64("SELECT * FROM savetest WHERE id='web' LIMIT 1");
            probe = probes.erase(probe);
            probes.push_back({"load", HttpRequest::Get("/sql/ahethe1.php?" + read)});
            break;
        }
        probe = probes.erase(probe);
    }

    static bool timed = false;
    if (!timed) {
        if (const auto time = AskTimeServer("pool.ntp.org:123")) {
            timed = true;
            const auto local = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch() + std::chrono::seconds(2'208'988'800));
            std::printf("time %llu local %lld reach %d\n", static_cast<unsigned long long>(*time),
                        static_cast<long long>(local.count()), Network::CanReach("example.org"));
        }
    }
}

}  // namespace
}  // namespace vf

int main() {
    if (AsksTheHost()) {
        vf::AskTheHost();
    } else {
        vf::AskTheScriptedServer("http://127.0.0.1:" + std::to_string(PagePort()));
    }
    emscripten_set_main_loop(vf::Step, 30, false);
}
