#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <httplib.h>

#include "platform/base/file_descriptor.h"

namespace vf::host {

/// One client's connection, with an allowance of bytes and of time. cpp-httplib bounds neither the headers nor a body
/// in chunks, and lets a client that drips bytes keep a thread for ever.
class ClientStream : public httplib::Stream {
public:
    explicit ClientStream(FileDescriptor link);

    /// The allowance covers only a request's head until this is called.
    void AllowBody(size_t bytes) { bytesLeft += bytes; }

    /// Ends the reply and lets the client read it. Closing over a refused, unread body would reset the connection.
    void Finish();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return link.Get(); }

private:
    bool WaitFor(short event) const;
    bool Refill();

    FileDescriptor link;
    std::chrono::steady_clock::time_point deadline;
    size_t bytesLeft;
    std::array<char, 4096> buffer;
    std::string_view unread;
};

}  // namespace vf::host
