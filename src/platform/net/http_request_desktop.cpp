/*
 * Drives one web request through a libcurl multi handle of its own, so that the caller need not
 * sit through the transfer. Get and Post build a Transfer, set its options and call Start. From
 * then on Done lets libcurl move bytes, which arrive through Receive, and looks for the message
 * that the transfer has ended. Finish or Fail settles the outcome, after which Done leaves the
 * transfer alone and Text and Error hold their final values.
 */
#include "platform/net/http_request.h"

#include <new>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/base/owned.h"
#include "platform/net/form_body.h"
#include "platform/net/network.h"

namespace vf {
namespace {

/// The host as libcurl itself reads it, so that no address can look local here and lead elsewhere there.
std::string HostOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    // An address that does not parse gives an empty host, which IsLoopback turns down, so such a
    // request is held to https.
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    return Owned<char, curl_free>(host).get();
}

}  // namespace

// libcurl keeps raw pointers to this object, to the bytes of `body` and to `headers`. Moving an
// HttpRequest moves just the pointer to its Transfer, so those addresses hold.
struct HttpRequest::Transfer {
    // libcurl wants an easy handle taken out of its multi handle before either is cleaned up, and
    // the members are cleaned up right after this.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    void Start() {
        if (!Network::enabled) return Fail("The network is turned off");
        if (const CURLMcode code = curl_multi_add_handle(multi.get(), easy.get())) Fail(curl_multi_strerror(code));
    }

    void Advance() {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &running)) return Fail(curl_multi_strerror(code));
        int queued = 0;
        // The multi handle carries a single transfer, so a message here can only mean that this
        // one is over.
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) Finish(message->data.result);
    }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Fail("The reply is too long");
        if (result == CURLE_UNSUPPORTED_PROTOCOL) return Fail("Only https is spoken, and http to this machine");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirections are not followed, so a 302 gives 302 / 100 = 3 and counts as a failure.
        // Unlike in Fail, the text stays, and the caller can read what the server said.
        if (status / 100 != 2) error = fmt::format("HTTP status {}", status);
        done = true;
    }

    void Fail(std::string reason) {
        error = std::move(reason);
        text.clear();
        done = true;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // `text` never outgrows the bound, so the subtraction can't wrap. With a bound of 100 and
        // 90 bytes held, 10 more fit; for 11 the returned 0 makes libcurl stop with
        // CURLE_WRITE_ERROR, which Finish reports.
        if (count > transfer.maxReplyBytes - transfer.text.size()) return 0;
        transfer.text.append(bytes, count);
        return count;
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::string body;
    Owned<curl_slist, curl_slist_free_all> headers;
    // Declared after `multi`, `body` and `headers`, and so destroyed before them, while all that
    // it refers to still exists.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    size_t maxReplyBytes = 0;
    std::string text;
    std::string error;
    bool done = false;
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfer = std::make_unique<Transfer>();
    if (!transfer->multi || !transfer->easy) throw std::bad_alloc();
    transfer->maxReplyBytes = limits.maxReplyBytes;

    CURL* easy = transfer->easy.get();
    const bool local = IsLoopback(HostOf(url));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    // An empty string, unlike leaving the option unset, also overrides the proxy environment
    // variables, so a local request goes straight to this machine.
    if (local) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Parsing the bundle of all authorities would take several frames; the system's folder of them is read on demand.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    // Otherwise abandoning a request waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, HttpLimits limits) {
    HttpRequest request(url, limits);
    request.transfer->Start();
    return request;
}

HttpRequest HttpRequest::Post(const std::string& url, const std::vector<FormField>& fields, HttpLimits limits) {
    HttpRequest request(url, limits);
    Transfer& transfer = *request.transfer;
    CURL* easy = transfer.easy.get();
    if (!fields.empty()) {
        FormBody form = EncodeForm(fields);
        transfer.body = std::move(form.bytes);
        transfer.headers.reset(curl_slist_append(nullptr, ("Content-Type: " + form.contentType).c_str()));
        if (!transfer.headers) throw std::bad_alloc();
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    }
    // libcurl would otherwise measure the body with strlen and cut it at the first zero byte. It
    // does not copy the bytes either, which is why they were moved into the Transfer first.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    transfer.Start();
    return request;
}

bool HttpRequest::Done() {
    if (!transfer->done) transfer->Advance();
    // With a wait of zero a call makes one pass and returns. Otherwise it sleeps until there is
    // traffic or the wait is over, then makes a second pass to pick up what came.
    if (!transfer->done && Network::pollWait.count() > 0) {
        curl_multi_poll(transfer->multi.get(), nullptr, 0, static_cast<int>(Network::pollWait.count()), nullptr);
        transfer->Advance();
    }
    return transfer->done;
}

const std::string& HttpRequest::Text() const { return transfer->text; }
const std::string& HttpRequest::Error() const { return transfer->error; }

}  // namespace vf
