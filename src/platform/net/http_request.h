#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vf {

struct FormField {
    std::string name;
    std::string value;
};

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    size_t maxReplyBytes = size_t{8} << 20;
};

/// One web request, which never blocks: a routine asks `Done` every frame. Destroying it abandons the request.
///
///     HttpRequest request = HttpRequest::Get(url);
///     co_await Until([&] { return request.Done(); });
///
/// Certificates are checked, plain http is for loopback only, and redirections are not followed. In a web page an
/// address may also be relative to the page, and plain http goes to the host that served the page too.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, HttpLimits limits = {});

    /// Posts the fields as a multipart form; without fields the body is empty.
    static HttpRequest Post(const std::string& url, const std::vector<FormField>& fields = {}, HttpLimits limits = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Moves the request on. True once it has ended, well or not.
    bool Done();

    /// The reply's body, whatever its status. Empty when the reply was cut short.
    const std::string& Text() const;

    /// Why the request failed, or empty. A status outside 2xx is a failure. Safe to log: it never quotes the address.
    const std::string& Error() const;

private:
    struct Transfer;

    HttpRequest(const std::string& url, HttpLimits limits);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace vf
