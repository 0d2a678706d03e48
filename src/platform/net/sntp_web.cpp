#include "platform/net/sntp.h"

#include <cmath>

#include <emscripten/em_js.h>

#include "platform/net/network.h"

// A page sends no datagrams, so the time comes from the host that served it, over HTTP. One question is under way at a
// time; the answer counts from the middle of its round trip, which is when the host read its clock, give or take half
// the trip. Until a first answer has come, there is none.
// clang-format off
EM_JS(double, vf_host_time, (), {
    const clock = globalThis.vfClock || (globalThis.vfClock = {hostMs: 0, at: 0, asking: false});
    if (!clock.asking) {
        clock.asking = true;
        const stop = new AbortController();
        const timer = setTimeout(() => stop.abort(), 5000);
        const sent = performance.now();
        fetch("/time", {cache: "no-store", redirect: "manual", signal: stop.signal})
            .then(reply => reply.ok ? reply.text() : Promise.reject(new Error("no time")))
            .then(text => {
                const received = performance.now();
                const value = Number(text.trim());
                if (!Number.isSafeInteger(value) || value <= 0) return;
                clock.hostMs = value;
                clock.at = (sent + received) / 2;
            })
            .catch(() => {})
            .finally(() => {
                clearTimeout(timer);
                clock.asking = false;
            });
    }
    return clock.at ? clock.hostMs + (performance.now() - clock.at) : 0;
});
// clang-format on

namespace vf {
namespace {

constexpr uint16_t kStandardPort = 123;

std::optional<uint64_t> HostTime() {
    if (!Network::enabled) return std::nullopt;
    const double time = vf_host_time();
    if (time <= 0) return std::nullopt;
    return static_cast<uint64_t>(std::llround(time));
}

}  // namespace

std::optional<uint64_t> AskTimeServer(const std::string& server) {
    ServerAddress::Parse(server, kStandardPort);
    return HostTime();
}

std::future<bool> ProbeTimeServers(std::vector<std::string>) {
    std::promise<bool> answered;
    answered.set_value(HostTime().has_value());
    return answered.get_future();
}

}  // namespace vf
