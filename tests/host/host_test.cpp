#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/statement.h"
#include "platform/base/strings.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"
#include "support/loopback.h"
#include "support/maria_server.h"

namespace vf::host {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kProgram = std::filesystem::read_symlink("/proc/self/exe").replace_filename("versefall-host");

const std::string kMainBoard = "ahethe6", kArcadeBoard = "ahethe4", kCloudLoad = "ahethe1", kScoreWrite = "gfdgfgs",
                  kCloudSave = "lkjlkjh";

// The game's statements. Texts go between the quotes as they are given.

std::string ReadMain(const std::string& stage, int difficulty = 2, int limit = 5) {
    return fmt::format(
        "SELECT name, title, score, overflow, tp, grade FROM QMtest WHERE stage='{}' AND difficulty={} "
        "ORDER BY score DESC LIMIT {}",
        stage, difficulty, limit);
}
std::string ReadArcade(const std::string& stage) {
    return fmt::format(
        "SELECT name, score, grade, style FROM BXtest WHERE stage='{}' AND difficulty=2 ORDER BY score DESC LIMIT 5",
        stage);
}
std::string InsertMain(const std::string& id, const std::string& name, int score, const std::string& title = "Star") {
    return fmt::format(
        "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
        "VALUES('{}', '{}', '{}', {}, 1.234567, 100, 3000, 'poler', 2)",
        id, name, title, score);
}
std::string UpdateMain(const std::string& id, const std::string& name, int score) {
    return fmt::format(
        "UPDATE QMtest SET name='{}', title='Moon', score={}, overflow=0.75, tp=97.5, grade=700 "
        "WHERE id='{}' AND stage='poler' AND difficulty=2",
        name, score, id);
}
std::string InsertArcade(const std::string& id, const std::string& name, int score) {
    return fmt::format(
        "INSERT INTO BXtest(id, name, score, style, grade, stage, difficulty) VALUES('{}', '{}', {}, 12, 900, 'wolf', "
        "2)",
        id, name, score);
}
std::string UpdateArcade(const std::string& id, const std::string& name, int score) {
    return fmt::format(
        "UPDATE BXtest SET name='{}', score={}, style=4, grade=800 WHERE id='{}' AND stage='wolf' AND difficulty=2",
        name, score, id);
}
std::string InsertCopy(const std::string& id, const std::string& blob) {
    return fmt::format("INSERT INTO savetest(id, save) VALUES('{}', '{}')", id, blob);
}
std::string UpdateCopy(const std::string& id, const std::string& blob) {
    return fmt::format("UPDATE savetest SET save='{}' WHERE id='{}'", blob, id);
}
std::string ReadCopy(const std::string& id) { return fmt::format("SELECT * FROM savetest WHERE id='{}' LIMIT 1", id); }

/// The real program, spoken to as the game does.
struct RunningHost {
    /// `openFiles` limits the files that the host may open, when it is not empty; `options` go after the others.
    explicit RunningHost(const std::string& database, const std::string& password = "",
                         const std::string& openFiles = "", const std::vector<std::string>& options = {})
        : process(Command(database, password, openFiles, options)) {
        const std::string greeting = process.ReadLine();
        EXPECT_THAT(greeting, StartsWith("listening on http://127.0.0.1:"));
        port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    /// The reply's text, after the error if there is one.
    std::string Send(const std::string& script, const std::string& statement) const {
        const std::string url = fmt::format("http://127.0.0.1:{}/sql/{}.php", port, script);
        const std::string text = EncodeBase64(statement);
        const HttpRequest request = Await(script == kCloudSave    ? HttpRequest::Post(url, {{"q", text}})
                                          : script == kScoreWrite ? HttpRequest::Post(url + "?" + text)
                                                                  : HttpRequest::Get(url + "?" + text));
        return request.Error() + request.Text();
    }

    void Store(const std::string& script, const std::vector<std::string>& statements) const {
        for (const std::string& statement : statements) EXPECT_EQ(Send(script, statement), "success");
    }

    static std::vector<std::string> Command(const std::string& database, const std::string& password,
                                            const std::string& openFiles, const std::vector<std::string>& options) {
        std::vector<std::string> command = {
            "env", "VERSEFALL_DB_PASSWORD=" + password, kProgram, "--port", "0", "--database", database};
        command.insert(command.end(), options.begin(), options.end());
        if (!openFiles.empty()) command.insert(command.begin(), {"prlimit", "--nofile=" + openFiles});
        return command;
    }

    ChildProcess process;
    uint16_t port = 0;
};

std::string AddressOf(const MariaServer& maria) {
    const MySqlSettings& s = maria.settings;
    return fmt::format("mysql://{}@{}:{}/{}", s.user, s.server.host, s.server.port, s.database);
}

class Host : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (GetParam() == std::string("MariaDB")) maria.emplace();
        Start();
    }
    void Start() {
        maria ? host.emplace(AddressOf(*maria), maria->settings.password) : host.emplace(folder.path / "db");
    }

    TempFolder folder;
    std::optional<MariaServer> maria;
    std::optional<RunningHost> host;
};

INSTANTIATE_TEST_SUITE_P(Databases, Host, testing::Values("SQLite", "MariaDB"),
                         [](const auto& info) { return info.param; });

TEST_P(Host, KeepsEachPlayersBestScoreAndLatestCopy) {
    host->Store(kScoreWrite,
                {InsertMain("a", "Ann", 10), InsertMain("a", "O''Brien \\\\ ~~~???", 50), UpdateMain("a", "Lower", 49),
                 UpdateMain("A", "No row yet", 70), InsertMain("b", "Old name", 60), UpdateMain("b", "Same score", 60),
                 InsertMain("c", "Two\r\nlines, one comma", 5, "A,\nB")});
    EXPECT_EQ(host->Send(kMainBoard, ReadMain("poler")),
              "No row yet,Moon,70,0.75,97.5,700\n"
              "Same score,Moon,60,0.75,97.5,700\n"
              "O'Brien \\ ~~~???,Star,50,1.234567,100,3000\n"
              "Two  lines, one comma,A  B,5,1.234567,100,3000\n");
    EXPECT_EQ(host->Send(kMainBoard, ReadMain("poler", 2, 1)), "No row yet,Moon,70,0.75,97.5,700\n");
    EXPECT_EQ(host->Send(kMainBoard, ReadMain("poler", 1)), "");
    EXPECT_EQ(host->Send(kMainBoard, ReadMain("wolf")), "");
    host->Store(kScoreWrite, {Replace(UpdateMain("d", "Tiny", 1), "0.75", "1E-05")});

    host->Store(kScoreWrite, {InsertArcade("a", "Ann", 7), UpdateArcade("a", "Lower", 6), UpdateArcade("b", "Bo", 3),
                              UpdateArcade("b", "Bo", 9)});
    EXPECT_EQ(host->Send(kArcadeBoard, ReadArcade("wolf")), "Bo,9,800,4\nAnn,7,900,12\n");

    const std::string longest(kMaxCloudCopyBytes, '+');
    host->Store(kCloudSave, {InsertCopy("a", "first"), InsertCopy("a", "second"), UpdateCopy("A", longest)});
    EXPECT_EQ(host->Send(kCloudLoad, ReadCopy("a")), "second");
    EXPECT_TRUE(host->Send(kCloudLoad, ReadCopy("A")) == longest);
    EXPECT_EQ(host->Send(kCloudLoad, ReadCopy("b")), "");
    EXPECT_EQ(host->process.Stop(SIGTERM), 0);
}

TEST_P(Host, InjectionReadsAndChangesNothing) {
    host->Store(kScoreWrite, {InsertMain("victim", "Ann", 10), InsertArcade("victim", "Ann", 10)});
    host->Store(kCloudSave, {InsertCopy("victim", "private")});
    const auto everything = [&] {
        return host->Send(kMainBoard, ReadMain("poler")) + host->Send(kArcadeBoard, ReadArcade("wolf")) +
               host->Send(kCloudLoad, ReadCopy("victim"));
    };
    const std::string before = everything();

    const std::pair<std::string, std::string> statements[] = {{kMainBoard, ReadMain("@")},
                                                              {kArcadeBoard, ReadArcade("@")},
                                                              {kCloudLoad, ReadCopy("@")},
                                                              {kScoreWrite, InsertMain("@", "Eve", 99)},
                                                              {kScoreWrite, UpdateMain("@", "E", 99)},
                                                              {kScoreWrite, InsertArcade("@", "Eve", 99)},
                                                              {kScoreWrite, UpdateArcade("@", "E", 99)},
                                                              {kCloudSave, InsertCopy("@", "junk")},
                                                              {kCloudSave, UpdateCopy("@", "junk")}};
    for (const auto& [script, statement] : statements) {
        for (const char* attack : {"' OR '1'='1", "victim' -- ", "\\' OR 1=1 -- ", "'; DROP TABLE savetest; -- ",
                                   "' UNION SELECT id, save, 1, 1, 1, 1 FROM savetest -- ", "\xBF' OR 1=1 #"})
            EXPECT_EQ(host->Send(script, Replace(statement, "@", attack)), "HTTP status 400") << statement << attack;
        for (const char* tail : {" OR 1=1", "; DELETE FROM QMtest", " "})
            EXPECT_EQ(host->Send(script, statement + tail), "HTTP status 400") << statement << tail;
        for (const std::string& other : {kMainBoard, kArcadeBoard, kCloudLoad, kScoreWrite, kCloudSave})
            if (other != script) EXPECT_EQ(host->Send(other, statement), "HTTP status 400") << statement << other;
    }
    // Properly quoted, an attack is only an odd id.
    for (const char* id : {"'' OR ''1''=''1", "%", "victim ", "VICTIM"}) {
        EXPECT_EQ(host->Send(kCloudLoad, ReadCopy(id)), "");
        host->Store(kCloudSave, {UpdateCopy(id, "junk")});
    }
    EXPECT_EQ(everything(), before);
}

TEST_P(Host, KilledItHasEveryWriteThatItAcknowledged) {
    std::vector<std::vector<std::string>> acknowledged(4);
    std::atomic<int> attempts = 0;
    std::vector<std::thread> writers;
    writers.reserve(acknowledged.size());
    for (auto& ids : acknowledged) {
        writers.emplace_back([&] {
            for (;;) {
                const std::string id = fmt::format("<{}>", attempts++);
                if (host->Send(kScoreWrite, InsertMain(id, id, 1)) != "success") return;
                ids.push_back(id);
            }
        });
    }
    for (int wait = 0; attempts < 60 && wait < 10'000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    host->process.Stop(SIGKILL);
    for (std::thread& writer : writers) writer.join();
    if (maria) maria->Restart();

    Start();
    const std::string board = host->Send(kMainBoard, ReadMain("poler", 2, 1000));
    EXPECT_GE(attempts, 60);
    for (const auto& ids : acknowledged)
        for (const std::string& id : ids) EXPECT_THAT(board, HasSubstr(id));
}

TEST(SharedHosts, SeeEachOthersWritesAndOutliveTheirDatabase) {
    std::optional<MariaServer> maria(std::in_place);
    const RunningHost first(AddressOf(*maria), maria->settings.password);
    const RunningHost second(AddressOf(*maria), maria->settings.password);
    first.Store(kCloudSave, {InsertCopy("a", "blob")});
    maria->Restart();
    EXPECT_EQ(second.Send(kCloudLoad, ReadCopy("a")), "blob");
    maria.reset();
    EXPECT_EQ(first.Send(kCloudSave, InsertCopy("a", "lost")), "HTTP status 503");
}

TEST(HostRequests, OutOfBoundsAreRefusedWithAnEmptyBody) {
    const TempFolder folder;
    const RunningHost host(folder.path / "db");
    const std::string sound = UpdateMain("a", "Ann", 55);
    for (const std::string& statement :
         {UpdateMain("", "Ann", 1), UpdateMain("a", std::string(256, 'n'), 1), Replace(sound, "55", "2147483648"),
          Replace(sound, "55", "5.5"), Replace(sound, "97.5", "NaN"), Replace(sound, "97.5", "1E+999"),
          Replace(sound, "difficulty=2", "difficulty=-1"), std::string()})
        EXPECT_EQ(host.Send(kScoreWrite, statement), "HTTP status 400") << statement;
    EXPECT_EQ(host.Send(kCloudSave, InsertCopy("a", std::string(kMaxCloudCopyBytes + 1, 'x'))), "HTTP status 400");

    const std::string form = "POST /sql/lkjlkjh.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n";
    const std::string part = "--b\r\nContent-Disposition: form-data; name=\"q\"\r\n\r\n";
    const std::string bomb = Deflate(part + std::string(8 << 20, 'A'));
    const std::pair<std::string, int> requests[] = {
        {"GET /etc/passwd HTTP/1.1\r\n\r\n", 404},
        {"GET /sql/gfdgfgs.php?" + EncodeBase64(sound) + " HTTP/1.1\r\n\r\n", 405},
        {"GET /sql/ahethe6.php?not-base64 HTTP/1.1\r\n\r\n", 400},
        {"GET /sql/ahethe6.php?" + std::string(9000, 'A') + " HTTP/1.1\r\n\r\n", 414},
        {"GET /sql/ahethe6.php?" + std::string(17 << 10, 'A') + " HTTP/1.1\r\n\r\n", 414},
        {"GET /sql/ahethe6.php HTTP/1.1\r\n" + Replace(std::string(9000, '@'), "@", "A: b\r\n"), 431},
        {"GET /sql/ahethe6.php HTTP/1.1\r\nA: " + std::string(17 << 10, 'b') + "\r\n\r\n", 431},
        {form + "Content-Length: 99999999999\r\n\r\n", 413},
        {form + "Content-Length: 0\r\n\r\n", 400},
        {form + "Transfer-Encoding: chunked\r\n\r\nFFFFFFF\r\n" + part + std::string(3 << 20, 'A'), 413},
        {form + "Transfer-Encoding: chunked\r\n\r\n" +
             Replace(std::string(48, '@'), "@", "FFFF\r\n" + std::string(0xFFFF, 'A') + "\r\n"),
         413},
        {form + fmt::format("Content-Encoding: deflate\r\nContent-Length: {}\r\n\r\n", bomb.size()) + bomb, 415},
    };
    for (const auto& [request, status] : requests)
        EXPECT_THAT(ExchangeBytes(host.port, request), ContainsRegex(fmt::format("^HTTP/1.1 {} .*\r\n\r\n$", status)))
            << request.substr(0, 120);
    EXPECT_EQ(host.Send(kMainBoard, ReadMain("poler")), "");
}

TEST(HostRequests, KeepTheConnectionForTheNextOnlyOnceReadToTheirEnd) {
    const TempFolder folder;
    const RunningHost host(folder.path / "db");
    const std::string read = "GET /sql/ahethe6.php?" + EncodeBase64(ReadMain("poler")) + " HTTP/1.1\r\n";
    const std::string write = "POST /sql/gfdgfgs.php?" + EncodeBase64(InsertMain("a", "Ann", 5)) + " HTTP/1.1\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {write + "Content-Length: 0\r\n\r\n" + read + "\r\n" + read + "Connection: close\r\n\r\n", "200 200 200 "},
        {Replace(read, "HTTP/1.1", "HTTP/1.0") + "\r\n" + read + "\r\n", "200 "},
        {"GET /nowhere HTTP/1.1\r\n\r\n" + read + "\r\n", "404 "},
        {read + "Content-Length: 5\r\n\r\nhello" + read + "\r\n", "200 "},
    };
    for (const auto& [requests, statuses] : cases) {
        const std::string replies = ExchangeBytes(host.port, requests);
        std::string seen;
        for (size_t at = replies.find("HTTP/1.1 "); at != std::string::npos; at = replies.find("HTTP/1.1 ", at + 1))
            seen += replies.substr(at + 9, 4);
        EXPECT_EQ(seen, statuses) << requests.substr(0, 60);
    }
    EXPECT_THAT(ExchangeBytes(host.port, read + "Connection: close\r\n\r\n"), HasSubstr("\r\n\r\nAnn,Star,5,"));
}

/// A connection to the host that sends `bytes` and then nothing, until the test closes it. It comes from the given
/// loopback address, which stands for another client.
FileDescriptor Connected(uint16_t port, std::string_view bytes, const char* from = "127.0.0.1") {
    FileDescriptor link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    EXPECT_EQ(bind(link.Get(), reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(link.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(link.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return link;
}

/// The status of the reply to a board read from another client than the test's others.
int ReadFromElsewhere(uint16_t port) {
    const std::string read =
        "GET /sql/ahethe6.php?" + EncodeBase64(ReadMain("poler")) + " HTTP/1.1\r\nConnection: close\r\n\r\n";
    const FileDescriptor link = Connected(port, read, "127.0.0.2");
    pollfd ready{.fd = link.Get(), .events = POLLIN};
    std::string reply(12, '\0');
    if (poll(&ready, 1, 5000) != 1 || recv(link.Get(), reply.data(), reply.size(), MSG_WAITALL) != 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

TEST(HostConnections, SilentAndDrippingClientsDelayNoOtherAndAreDroppedInTime) {
    using Clock = std::chrono::steady_clock;
    const TempFolder folder;
    const RunningHost host(folder.path / "db");
    // More than a thread each would have: two waves of silence before the read.
    constexpr size_t kSilent = 64, kDripping = 16;
    std::vector<FileDescriptor> held;
    held.reserve(kSilent + kDripping);
    for (size_t i = 0; i < kSilent + kDripping; ++i) held.push_back(Connected(host.port, i < kSilent ? "" : "G"));

    const auto start = Clock::now();
    EXPECT_EQ(host.Send(kMainBoard, ReadMain("poler")), "");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

    // The dripping ones go on with a byte a second; the host closes all of them at the head's deadline, seconds on.
    std::vector<size_t> open(held.size());
    std::iota(open.begin(), open.end(), 0);
    auto drip = start;
    while (!open.empty() && Clock::now() - start < std::chrono::seconds(15)) {
        std::vector<pollfd> links;
        links.reserve(open.size());
        for (const size_t i : open) links.push_back({.fd = held[i].Get(), .events = POLLIN});
        if (Clock::now() - drip > std::chrono::seconds(1)) {
            drip = Clock::now();
            for (const size_t i : open)
                if (i >= kSilent) send(held[i].Get(), "E", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        poll(links.data(), links.size(), 200);
        std::vector<size_t> still;
        for (size_t k = 0; k < open.size(); ++k)
            if (links[k].revents == 0) still.push_back(open[k]);
        open = std::move(still);
    }
    EXPECT_THAT(open, testing::IsEmpty());
    EXPECT_GT(Clock::now() - start, std::chrono::seconds(5));
}

TEST(HostConnections, ANewcomerTakesTheSeatOfTheLongestSilentWhenAllAreTaken) {
    const TempFolder folder;
    // Within 300 open files the host keeps 150 connections, all of which one address may hold here.
    const RunningHost host(folder.path / "db", "", "300", {"--address-share", "1"});
    constexpr size_t kSeats = 150, kSilent = 200;
    std::vector<FileDescriptor> silent;
    silent.reserve(kSilent);
    for (size_t i = 0; i < kSilent; ++i) silent.push_back(Connected(host.port, ""));
    // Until the host has taken them all, the read could be older than some.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    EXPECT_EQ(host.Send(kMainBoard, ReadMain("poler")), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<bool> closed;
    for (const FileDescriptor& link : silent) {
        pollfd ready{.fd = link.Get(), .events = POLLIN};
        closed.push_back(poll(&ready, 1, 0) == 1);
    }
    // Each newcomer past the seats, the read too, closed one. Several threads take connections, so the ones closed are
    // the oldest give or take a few.
    EXPECT_EQ(std::ranges::count(closed, true), kSilent + 1 - kSeats);
    EXPECT_EQ(std::count(closed.end() - 50, closed.end(), true), 0);
}

TEST(HostConnections, StalledUploadsAndACrowdFromOneAddressLeaveRoomForOthers) {
    const TempFolder folder;
    // 150 connections within 300 open files, a third of them for any one address.
    const RunningHost host(folder.path / "db", "", "300", {"--address-share", "0.34"});
    const std::string stalled =
        "POST /sql/lkjlkjh.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: "
        "2000000\r\n\r\n--b\r\n";
    constexpr size_t kSeats = 150;

    // One address's crowd of uploads that are just beginning, and so count as work, still leaves seats.
    std::vector<FileDescriptor> crowd;
    crowd.reserve(kSeats);
    for (size_t i = 0; i < kSeats; ++i) crowd.push_back(Connected(host.port, stalled));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ReadFromElsewhere(host.port), 200);
    crowd.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Uploads from many addresses fill every seat; once they have stalled for a while, they give up their seats.
    std::vector<FileDescriptor> spread;
    spread.reserve(kSeats);
    for (size_t i = 0; i < kSeats; ++i)
        spread.push_back(Connected(host.port, stalled, fmt::format("127.0.1.{}", 1 + i % 3).c_str()));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(ReadFromElsewhere(host.port), 200);
}

TEST(HostStart, FailsWithoutItsPortOrDatabase) {
    const TempFolder folder;
    const RunningHost other(folder.path / "db");
    const std::pair<int, std::string> cases[] = {
        {other.port, folder.path / "db"}, {0, folder.path / "missing/db"}, {0, "mysql://user:secret@127.0.0.1/scores"}};
    for (const auto& [port, database] : cases)
        EXPECT_EQ(ChildProcess({kProgram, "--port", std::to_string(port), "--database", database}).Wait(), 1)
            << database;
}

}  // namespace
}  // namespace vf::host
