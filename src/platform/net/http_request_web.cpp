/*
 * Runs a web request on the browser's fetch, with the two sides sharing nothing but a number.
 * vf_http_start files a request under a new id in a table on the page and returns at once; the
 * fetch then goes on by itself and leaves an outcome and the bytes in that entry. Done polls the
 * outcome through Transfer::Advance, which copies a finished reply into the game's memory and has
 * the entry forgotten. A Transfer destroyed earlier forgets its entry too, which aborts the fetch.
 */
#include "platform/net/http_request.h"

#include <emscripten/em_js.h>
#include <fmt/core.h>

#include "platform/net/form_body.h"
#include "platform/net/network.h"

// The JavaScript below calls this runtime function, and the linker leaves out library functions
// that nothing declares a need for.
EM_JS_DEPS(http, "$UTF8ToString");

// The browser's side of a request: its fetch, its time-out and its bound, kept by number until the game takes the
// reply. A relative address is the page's own host; plain http goes only there or to this machine.
// clang-format off
EM_JS(int, vf_http_start, (const char* method, const char* url, const char* type, const char* body, size_t bodyBytes,
                           double timeoutMs, double maxBytes), {
    const all = globalThis.vfHttp || (globalThis.vfHttp = {next: 1, requests: new Map()});
    const id = all.next++;
    const request = {outcome: 0, status: 0, bytes: null, stop: new AbortController()};
    all.requests.set(id, request);
    const end = (outcome, bytes) => {
        if (request.outcome) return;
        request.outcome = outcome;
        request.bytes = bytes || null;
        clearTimeout(request.timer);
        if (outcome != 1) request.stop.abort();
    };
    let target;
    try {
        target = new URL(UTF8ToString(url), location.href);
    } catch (error) {
        request.outcome = 3;
        return id;
    }
    const host = target.hostname;
    const labels = host.split('.');
    const numeric = labels.length == 4 && labels.every(label => String(Number(label)) === label);
    const loopback = host == 'localhost' || host == '[::1]' || (numeric && labels[0] == '127');
    const plainAllowed = target.origin == location.origin || loopback;
    if (!(target.protocol == 'https:' || (target.protocol == 'http:' && plainAllowed))) {
        // Neither the timer nor the fetch has begun, so there is nothing to stop and the outcome
        // is set directly. The id is still returned, and the failure surfaces through Advance like
        // any other.
        request.outcome = 2;
        return id;
    }
    const init = {method: UTF8ToString(method), redirect: 'manual', cache: 'no-store', signal: request.stop.signal};
    if (type) init.headers = {'Content-Type': UTF8ToString(type)};
    if (init.method == 'POST') init.body = HEAPU8.slice(body, body + bodyBytes);
    request.timer = setTimeout(() => end(5), timeoutMs);
    (async () => {
        const reply = await fetch(target, init);
        if (reply.type == 'opaqueredirect') return end(7);
        request.status = reply.status;
        const chunks = [];
        let size = 0;
        for (const reader = reply.body && reply.body.getReader(); reader;) {
            const part = await reader.read();
            if (part.done) break;
            size += part.value.length;
            // Checked before the chunk is kept, so the chunks held never exceed the bound. Ending
            // with a failure also aborts the rest of the download.
            if (size > maxBytes) return end(6);
            chunks.push(part.value);
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const chunk of chunks) {
            // Chunks of 3 and 5 bytes land at 0 and 3 and fill the 8 bytes allotted.
            bytes.set(chunk, at);
            at += chunk.length;
        }
        end(1, bytes);
    })().catch(() => end(4));
    return id;
});

// An id that is not in the table reads as kUnreachable rather than as pending, so a poll can't go
// on forever.
EM_JS(int, vf_http_outcome, (int id), {
    const request = globalThis.vfHttp.requests.get(id);
    return request ? request.outcome : 4;
});

EM_JS(int, vf_http_status, (int id), { return globalThis.vfHttp.requests.get(id).status; });

EM_JS(size_t, vf_http_size, (int id), {
    const bytes = globalThis.vfHttp.requests.get(id).bytes;
    return bytes ? bytes.length : 0;
});

// `into` must have room for vf_http_size bytes, and the request must have been answered, since the
// bytes are null until then.
EM_JS(void, vf_http_copy, (int id, char* into), { HEAPU8.set(globalThis.vfHttp.requests.get(id).bytes, into); });

// Forgetting an unknown id does nothing. For a pending request the abort makes the fetch reject,
// but that then touches only an entry no longer in the table.
EM_JS(void, vf_http_forget, (int id), {
    const request = globalThis.vfHttp.requests.get(id);
    if (!request) return;
    clearTimeout(request.timer);
    if (!request.outcome) request.stop.abort();
    globalThis.vfHttp.requests.delete(id);
});
// clang-format on

namespace vf {
namespace {

/// How a fetch ended, as the browser's side numbers it.
enum Outcome {
    // These numbers must match the ones written in vf_http_start. Zero has to stay the pending
    // one, because the JavaScript tests the outcome for truth.
    kPending = 0,
    kAnswered = 1,
    kRefused = 2,
    kMalformed = 3,
    kUnreachable = 4,
    // Aborting the fetch at the time-out makes it reject as well, but the first outcome stands, so
    // this does not turn into kUnreachable.
    kTimedOut = 5,
    kTooLong = 6,
    // With manual redirection the browser hides the real status and reports 0, so a redirection
    // needs an outcome of its own.
    kRedirected = 7,
};

/// What each failure says; none of them quotes the address.
constexpr std::pair<Outcome, const char*> kReasons[] = {
    {kRefused, "Only https is spoken, and http to the page's own host or this machine"},
    {kMalformed, "The address is malformed"},
    {kUnreachable, "Could not reach the host"},
    {kTimedOut, "Timeout was reached"},
    {kTooLong, "The reply is too long"},
    {kRedirected, "The reply is a redirection, which is not followed"},
};

const char* ReasonFor(int outcome) {
    for (const auto& [known, reason] : kReasons)
        if (known == outcome) return reason;
    return "The request failed";
}

}  // namespace

struct HttpRequest::Transfer {
    ~Transfer() {
        if (id) vf_http_forget(id);
    }

    void Start(const char* method, const std::string& url, const FormBody& form) {
        if (!Network::enabled) return Fail("The network is turned off");
        // The strings are decoded and the body is copied out of the game's memory before this
        // returns, so `form` and `url` may be temporaries. A null type leaves the Content-Type
        // header out.
        id = vf_http_start(method, url.c_str(), form.contentType.empty() ? nullptr : form.contentType.c_str(),
                           form.bytes.data(), form.bytes.size(), static_cast<double>(limits.timeout.count()),
                           static_cast<double>(limits.maxReplyBytes));
    }

    // Must not run once `done` is set, because `id` is 0 by then; Done sees to that.
    void Advance() {
        const int outcome = vf_http_outcome(id);
        if (outcome == kPending) return;
        if (outcome != kAnswered) {
            Fail(ReasonFor(outcome));
        } else {
            // The text must have its full size before the copy, which writes straight into its
            // buffer.
            text.resize(vf_http_size(id));
            if (!text.empty()) vf_http_copy(id, text.data());
            if (const int status = vf_http_status(id); status / 100 != 2) error = fmt::format("HTTP status {}", status);
            done = true;
        }
        // Frees the browser's copy of the reply now instead of when the request is destroyed.
        // Clearing the id keeps the destructor from forgetting it again.
        vf_http_forget(id);
        id = 0;
    }

    void Fail(std::string reason) {
        error = std::move(reason);
        text.clear();
        done = true;
    }

    HttpLimits limits;
    // 0 while there is no entry in the browser's table, whose ids begin at 1. It stays 0 when
    // Start finds the network turned off.
    int id = 0;
    std::string text;
    std::string error;
    bool done = false;
};

HttpRequest::HttpRequest(const std::string&, HttpLimits limits) : transfer(std::make_unique<Transfer>()) {
    transfer->limits = limits;
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, HttpLimits limits) {
    HttpRequest request(url, limits);
    request.transfer->Start("GET", url, {});
    return request;
}

HttpRequest HttpRequest::Post(const std::string& url, const std::vector<FormField>& fields, HttpLimits limits) {
    HttpRequest request(url, limits);
    request.transfer->Start("POST", url, fields.empty() ? FormBody() : EncodeForm(fields));
    return request;
}

bool HttpRequest::Done() {
    if (!transfer->done) transfer->Advance();
    return transfer->done;
}

const std::string& HttpRequest::Text() const { return transfer->text; }
const std::string& HttpRequest::Error() const { return transfer->error; }

}  // namespace vf
