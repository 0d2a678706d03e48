#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/storage/temp_folder.h"
#include "support/child_process.h"
#include "support/loopback.h"

namespace vf::host {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = fs::read_symlink("/proc/self/exe").replace_filename("versefall-host");

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;
    std::string body;

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

Reply Parsed(const std::string& bytes) {
    Reply reply;
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos || !bytes.starts_with("HTTP/1.1 ")) return reply;
    reply.status = std::stoi(bytes.substr(9, 3));
    for (size_t at = bytes.find("\r\n") + 2; at < headEnd;) {
        const size_t end = bytes.find("\r\n", at), colon = bytes.find(": ", at);
        reply.headers[bytes.substr(at, colon - at)] = bytes.substr(colon + 2, end - colon - 2);
        at = end + 2;
    }
    reply.body = bytes.substr(headEnd + 4);
    return reply;
}

std::string Gunzipped(const std::string& stream) {
    z_stream state{};
    inflateInit2(&state, 15 + 16);
    std::string bytes(1 << 20, '\0');
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    state.avail_in = stream.size();
    state.next_out = reinterpret_cast<Bytef*>(bytes.data());
    state.avail_out = bytes.size();
    const bool whole = inflate(&state, Z_FINISH) == Z_STREAM_END;
    bytes.resize(state.total_out);
    inflateEnd(&state);
    return whole ? bytes : "(not a gzip stream)";
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The host serving a small game for the web, with a secret beside its folders.
struct SiteHost {
    SiteHost() {
        Write(root / "page/index.html", "<!doctype html>");
        Write(root / "page/threads/versefall.js", script);
        Write(root / "page/threads/versefall.wasm", std::string(5000, '\0'));
        Write(root / "assets/art/a.png", "PNG");
        Write(root / "assets/music/a b.ogg", "OGG");
        Write(root / "content/settings.yaml", "web_origin: \"\"\n");
        Write(root / "secret.txt", "secret");
        Write(root / "page/.git/config", "secret");
        Write(root / "assets/.cache/art/a.png", "secret");
        Write(root / "content/.env", "secret");
        Write(root / "assets/art/.a.png", "secret");
        fs::create_symlink(root / "secret.txt", root / "assets/out.txt");
        fs::create_symlink(root / "content/.env", root / "assets/art/env.txt");
        fs::create_symlink(root / "assets/art/a.png", root / "assets/in.png");
        fs::create_symlink(root / "content/settings.yaml", root / "assets/across.yaml");
        fs::create_directory_symlink(root, root / "content/up");
        process.emplace(std::vector<std::string>{kProgram, "--port", "0", "--database", root / "db", "--web",
                                                 root / "page", "--assets", root / "assets", "--content",
                                                 root / "content"});
        const std::string greeting = process->ReadLine();
        port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    Reply Ask(const std::string& target, const std::string& headers = "", const std::string& method = "GET") const {
        return Parsed(
            ExchangeBytes(port, fmt::format("{} {} HTTP/1.1\r\n{}Connection: close\r\n\r\n", method, target, headers)));
    }

    TempFolder folder;
    const fs::path root = folder.path;
    const std::string script = "console.log('versefall');\n" + std::string(4000, ' ') + "// end\n";
    std::optional<ChildProcess> process;
    uint16_t port = 0;
};

TEST(Site, ServesEachFolderIsolatedAndTyped) {
    const SiteHost host;
    const struct {
        std::string target;
        int status;
        std::string type, body;
    } cases[] = {
        {"/", 200, "text/html; charset=utf-8", "<!doctype html>"},
        {"/index.html?v=2", 200, "text/html; charset=utf-8", "<!doctype html>"},
        {"/threads/versefall.js", 200, "text/javascript; charset=utf-8", host.script},
        {"/threads/versefall.wasm", 200, "application/wasm", std::string(5000, '\0')},
        {"/assets/art/a.png", 200, "image/png", "PNG"},
        {"/assets/music/a%20b.ogg", 200, "audio/ogg", "OGG"},
        {"/content/settings.yaml", 200, "text/yaml; charset=utf-8", "web_origin: \"\"\n"},
        {"/assets/in.png", 200, "image/png", "PNG"},
        {"/time", 200, "text/plain", ""},
        {"/missing.js", 404, "", ""},
        {"/sql/ahethe6.php", 400, "", ""},
    };
    for (const auto& c : cases) {
        const Reply reply = host.Ask(c.target);
        EXPECT_EQ(reply.status, c.status) << c.target;
        if (!c.type.empty()) EXPECT_EQ(reply.Header("Content-Type"), c.type) << c.target;
        if (!c.body.empty()) EXPECT_EQ(reply.body, c.body) << c.target;
        EXPECT_EQ(reply.Header("Cross-Origin-Opener-Policy"), "same-origin") << c.target;
        EXPECT_EQ(reply.Header("Cross-Origin-Embedder-Policy"), "require-corp") << c.target;
        EXPECT_EQ(reply.Header("Cross-Origin-Resource-Policy"), "same-origin") << c.target;
    }
    EXPECT_EQ(host.Ask("/", "", "POST").status, 405);
    EXPECT_EQ(host.Ask("/time", "", "DELETE").status, 405);
}

TEST(Site, ReadsNothingOutsideItsFolders) {
    const SiteHost host;
    for (const std::string& target : {"/../secret.txt",
                                      "/%2e%2e/secret.txt",
                                      "/assets/%2E%2E/secret.txt",
                                      "/assets/..%2fsecret.txt",
                                      "/assets/..%2Fsecret.txt",
                                      "/content/.%2e/secret.txt",
                                      "/assets/out.txt",
                                      "/content/up/secret.txt",
                                      "/assets/across.yaml",
                                      "/assets/a.png%00.html",
                                      "/assets/%zz",
                                      "/assets/%2",
                                      "//secret.txt",
                                      "/assets/./art/a.png",
                                      "/assets/art",
                                      "/assets/",
                                      "secret.txt",
                                      "/.git/config",
                                      "/%2egit/config",
                                      "/assets/.cache/art/a.png",
                                      "/content/.env",
                                      "/assets/art/.a.png",
                                      "/assets/art/env.txt"})
        EXPECT_EQ(host.Ask(target).status, 404) << target;
}

TEST(Site, ListsEveryContentFileThatItServes) {
    const SiteHost host;
    const Reply reply = host.Ask("/files.json");
    EXPECT_EQ(reply.Header("Content-Type"), "application/json");
    EXPECT_EQ(reply.body,
              "{\"files\": [\n"
              "{\"path\": \"assets/art/a.png\", \"size\": 3},\n"
              "{\"path\": \"assets/in.png\", \"size\": 3},\n"
              "{\"path\": \"assets/music/a b.ogg\", \"size\": 3},\n"
              "{\"path\": \"content/settings.yaml\", \"size\": 15}\n"
              "]}\n");
}

TEST(Site, LetsTheBrowserKeepFilesUntilTheyChange) {
    const SiteHost host;
    const Reply first = host.Ask("/threads/versefall.js");
    const std::string tag = first.Header("ETag"), modified = first.Header("Last-Modified");
    EXPECT_EQ(first.Header("Cache-Control"), "no-cache");
    ASSERT_FALSE(tag.empty());
    ASSERT_FALSE(modified.empty());

    for (const std::string& condition : {"If-None-Match: " + tag, "If-None-Match: \"other\", W/" + tag,
                                         "If-Modified-Since: " + modified, std::string("If-None-Match: *")}) {
        const Reply again = host.Ask("/threads/versefall.js", condition + "\r\n");
        EXPECT_EQ(again.status, 304) << condition;
        EXPECT_EQ(again.body, "") << condition;
    }
    EXPECT_EQ(host.Ask("/threads/versefall.js", "If-None-Match: \"other\"\r\n").status, 200);
    // A date before the file's, or one still to come, says the client's copy may be out of date.
    for (const char* date : {"Mon, 01 Jan 2001 00:00:00 GMT", "Fri, 01 Jan 2100 00:00:00 GMT"})
        EXPECT_EQ(host.Ask("/threads/versefall.js", fmt::format("If-Modified-Since: {}\r\n", date)).status, 200)
            << date;

    Write(host.root / "page/threads/versefall.js", "changed");
    const Reply changed = host.Ask("/threads/versefall.js", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, "changed");
    EXPECT_NE(changed.Header("ETag"), tag);

    const std::string listTag = host.Ask("/files.json").Header("ETag");
    EXPECT_EQ(host.Ask("/files.json", "If-None-Match: " + listTag + "\r\n").status, 304);
}

TEST(Site, CompressesTheCodeForClientsThatTakeIt) {
    const SiteHost host;
    const std::string gzip = "Accept-Encoding: br, gzip, deflate\r\n";
    const Reply code = host.Ask("/threads/versefall.js", gzip);
    EXPECT_EQ(code.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(code.Header("Vary"), "Accept-Encoding");
    EXPECT_LT(code.body.size(), host.script.size() / 4);
    EXPECT_EQ(Gunzipped(code.body), host.script);
    // Both codings are the same version of the file.
    EXPECT_EQ(host.Ask("/threads/versefall.js", "If-None-Match: " + code.Header("ETag") + "\r\n").status, 304);
    EXPECT_EQ(Gunzipped(host.Ask("/threads/versefall.wasm", gzip).body), std::string(5000, '\0'));

    for (const std::string& refusal : {"", "Accept-Encoding: deflate\r\n", "Accept-Encoding: gzip;q=0\r\n"})
        EXPECT_EQ(host.Ask("/threads/versefall.js", refusal).body, host.script) << refusal;
    EXPECT_EQ(host.Ask("/assets/art/a.png", gzip).body, "PNG");

    const Reply head = host.Ask("/threads/versefall.js", gzip, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(code.body.size()));
    EXPECT_EQ(head.Header("ETag"), code.Header("ETag"));
}

/// The memory that a process holds, in bytes.
size_t ResidentBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) << 10;
    return 0;
}

/// A client that asks for the target and reads nothing of the reply, with room for little of it.
FileDescriptor NeverReading(uint16_t port, const std::string& target) {
    FileDescriptor link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    constexpr int kRoom = 4096;
    setsockopt(link.Get(), SOL_SOCKET, SO_RCVBUF, &kRoom, sizeof kRoom);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(link.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = fmt::format("GET {} HTTP/1.1\r\n\r\n", target);
    send(link.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    return link;
}

TEST(Site, SendsALargeFileWithoutHoldingItForClientsThatDoNotRead) {
    using Clock = std::chrono::steady_clock;
    const SiteHost host;
    constexpr size_t kSize = 24 << 20, kReaders = 8;
    // A start that shows each byte in its place, and after it a hole that reads as zeros.
    std::string start(1 << 20, '\0');
    for (size_t i = 0; i < start.size(); ++i) start[i] = static_cast<char>(i * 7 % 251);
    const fs::path video = host.root / "assets/video/big.mp4";
    Write(video, start);
    fs::resize_file(video, kSize);

    const Reply whole = host.Ask("/assets/video/big.mp4");
    EXPECT_EQ(whole.Header("Content-Length"), std::to_string(kSize));
    ASSERT_EQ(whole.body.size(), kSize);
    EXPECT_TRUE(whole.body.starts_with(start));
    EXPECT_EQ(whole.body.find_first_not_of('\0', start.size()), std::string::npos);
    const Reply head = host.Ask("/assets/video/big.mp4", "", "HEAD");
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(kSize));
    EXPECT_EQ(head.body, "");

    // Together, the clients that do not read cost the host less than one copy of the file.
    const size_t before = ResidentBytes(host.process->Id());
    std::vector<FileDescriptor> stalled;
    stalled.reserve(kReaders);
    for (size_t i = 0; i < kReaders; ++i) stalled.push_back(NeverReading(host.port, "/assets/video/big.mp4"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(ResidentBytes(host.process->Id()), before + kSize);

    // Stalled, each is dropped before the file could have gone at the slowest pace that a reply may keep.
    std::vector<pollfd> links;
    links.reserve(kReaders);
    for (const FileDescriptor& link : stalled) links.push_back({.fd = link.Get()});
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    size_t dropped = 0;
    while (dropped < kReaders && Clock::now() < deadline) {
        poll(links.data(), links.size(), 200);
        dropped = std::ranges::count_if(links, [](const pollfd& link) { return link.revents & (POLLERR | POLLHUP); });
    }
    EXPECT_EQ(dropped, kReaders);
}

TEST(Site, AnswersForAFileFarLargerThanItsMemory) {
    const SiteHost host;
    // A terabyte of sound that takes no room on the disk; compressing it would need it all in memory.
    const fs::path sound = host.root / "assets/sounds/huge.wav";
    Write(sound, "RIFF");
    fs::resize_file(sound, uintmax_t{1} << 40);
    const Reply head = host.Ask("/assets/sounds/huge.wav", "Accept-Encoding: gzip\r\n", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(uintmax_t{1} << 40));
    EXPECT_EQ(head.Header("Content-Encoding"), "");
    EXPECT_EQ(host.Ask("/assets/art/a.png").body, "PNG");
}

TEST(Site, TellsTheTimeInMillisecondsSince1900) {
    using namespace std::chrono;
    const SiteHost host;
    const Reply reply = host.Ask("/time");
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) + seconds(2'208'988'800);
    EXPECT_NEAR(std::stod(reply.body), static_cast<double>(now.count()), 2000);
    EXPECT_EQ(reply.Header("Cache-Control"), "no-store");
}

TEST(HostStart, RefusesASiteWithoutItsFolders) {
    const TempFolder folder;
    fs::create_directory(folder.path / "page");
    const std::vector<std::string> start = {kProgram, "--port", "0", "--database", folder.path / "db"};
    const std::vector<std::string> cases[] = {
        {"--web", folder.path / "page"},
        {"--web", folder.path / "page", "--assets", folder.path / "page", "--content", folder.path / "missing"},
    };
    for (const auto& site : cases) {
        std::vector<std::string> command = start;
        command.insert(command.end(), site.begin(), site.end());
        EXPECT_NE(ChildProcess(command).Wait(), 0) << site.size();
    }
}

}  // namespace
}  // namespace vf::host
