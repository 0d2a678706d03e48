#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <fuzzer/FuzzedDataProvider.h>

#include "host/store.h"
#include "host/web_host.h"
#include "platform/codec/base64.h"

namespace vf::host {
namespace {

/// Chance would never find a statement behind its Base64, so the input edits sound requests.
struct Sample {
    std::string_view target;
    std::string_view statement;
};

constexpr Sample kSamples[] = {
    {"GET /sql/ahethe6.php",
     "SELECT name, title, score, overflow, tp, grade FROM QMtest WHERE stage='s' AND difficulty=1 "
     "ORDER BY score DESC LIMIT 5"},
    {"GET /sql/ahethe4.php",
     "SELECT name, score, grade, style FROM BXtest WHERE stage='s' AND difficulty=1 ORDER BY score DESC LIMIT 5"},
    {"GET /sql/ahethe1.php", "SELECT * FROM savetest WHERE id='i' LIMIT 1"},
    {"POST /sql/gfdgfgs.php",
     "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
     "VALUES('i', 'n', 't', 1, 1.5, 1E-05, 1, 's', 1)"},
    {"POST /sql/gfdgfgs.php",
     "UPDATE BXtest SET name='n', score=1, style=1, grade=1 WHERE id='i' AND stage='s' AND difficulty=1"},
    {"POST /sql/lkjlkjh.php", "UPDATE savetest SET save='b' WHERE id='i'"},
};

std::string Edited(std::string text, FuzzedDataProvider& input) {
    while (input.ConsumeBool()) {
        const auto position = input.ConsumeIntegralInRange<size_t>(0, text.size());
        const auto removed = input.ConsumeIntegral<uint8_t>();
        text.replace(position, removed, input.ConsumeRandomLengthString());
    }
    return text;
}

std::string RequestFrom(FuzzedDataProvider& input) {
    const Sample sample = input.PickValueInArray(kSamples);
    const std::string text = EncodeBase64(Edited(std::string(sample.statement), input));
    const std::string form =
        fmt::format("--b\r\nContent-Disposition: form-data; name=\"q\"\r\n\r\n{}\r\n--b--\r\n", text);
    return Edited(
        fmt::format("{}?{} HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: {}\r\n\r\n{}",
                    sample.target, text, form.size(), form),
        input);
}

std::string ReplyTo(const std::string& request) {
    static Store store(SqliteDatabase(":memory:"));
    static WebHost host(store);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) std::abort();
    const FileDescriptor client(ends[0]);
    send(client.Get(), request.data(), request.size(), 0);
    shutdown(client.Get(), SHUT_WR);
    host.Serve(FileDescriptor(ends[1]));

    std::array<char, 1024> reply;
    return std::string(reply.data(), std::max<ssize_t>(recv(client.Get(), reply.data(), reply.size(), 0), 0));
}

}  // namespace
}  // namespace vf::host

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string reply = vf::host::ReplyTo(vf::host::RequestFrom(input));
    const bool failed = reply.starts_with("HTTP/1.1 5");
    const bool refusedWithBody = reply.starts_with("HTTP/1.1 4") && !reply.ends_with("\r\n\r\n");
    if (failed || refusedWithBody) std::abort();
    return 0;
}
