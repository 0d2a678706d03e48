/*
 * Checks the SQL text built for the leaderboards, then sends reads, writes and cloud saves to a
 * real host process. The fixture starts that host, learns its address from its greeting and signs
 * a player in. Requests advance as the engine is stepped, so the helpers start a request, hand it
 * a callback that fills a local optional, and step until it is filled. Each test gets its own host
 * and an empty in-memory database.
 */
#include "results/online/sql_handler.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/assets/product_settings.h"
#include "platform/codec/base64.h"
#include "platform/engine/engine.h"
#include "platform/scene/scenes.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_queries.h"
#include "support/child_process.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Lines = std::vector<std::string>;

TEST(SqlQueries, EscapeTextsAndKeepToSevenDigits) {
    SongRecord record{
        .BestVerseScore = {1000, 2000}, .BestOverflow = {0.5f, 0.25f}, .Grade = Grade::S, .TPPercentage = 1};
    // A record not yet uploaded becomes an INSERT. The score is 1000 + 2000 and the overflow 0.5 +
    // 0.25; the quote and the backslash in the name are doubled.
    EXPECT_EQ(ConstructQMWriteQuery({"ID", "wolf", 2}, "O'Brien\\", "Star", record),
              "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
              "VALUES('ID', 'O''Brien\\\\', 'Star', 3000, 0.75, 1, 3000, 'wolf', 2)");

    record = {.BestTotalScore = 16'777'217, .BestOverflow = {0.00001f}, .TPPercentage = 0.123456789f, .Uploaded = true};
    // Uploaded turns the query into an UPDATE. The score passes through a float, which cannot hold
    // 16777217 and gives 16777216.
    EXPECT_EQ(ConstructQMWriteQuery({"ID", "wolf", 0}, "A", "", record),
              "UPDATE QMtest SET name='A', title='', score=16777216, overflow=1E-05, tp=0.1234568, grade=0 "
              "WHERE id='ID' AND stage='wolf' AND difficulty=0");
    // Each character outside ASCII becomes one question mark, however many bytes it takes.
    EXPECT_EQ(DecodeBase64(EncodeQuery("aセ😀b")), "a??b");
}

/// A signed-in player and a real web host.
class WebClient : public FreshGame {
protected:
    WebClient() {
        // ReadLine waits for the host to announce itself, so no request can start before it is up.
        // A greeting without "http" makes substr throw and fails the test here.
        const std::string greeting = host.ReadLine();
        ProductSettings::Set("web_origin", greeting.substr(greeting.find("http")));
        SaveManager::save.authToken = "the-token";
        SaveManager::save.Username = "O'Brien セラ";
    }
    ~WebClient() override {
        // Drops requests still under way while the host is alive, as members are destroyed after
        // this body.
        Scenes::Unload();
        ProductSettings::Set("web_origin", std::string());
    }

    /// Steps the requests until `answer` has been given.
    template <class T>
    static T Await(const std::optional<T>& answer) {
        // Each try sleeps at least 1 ms, so an answer has 20 seconds or more to arrive. After that
        // value() throws, and the test fails instead of hanging.
        for (int tries = 0; tries < 20'000 && !answer; ++tries) {
            Engine::Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer.value();
    }

    static Lines Read(auto read, std::string_view songCode, int difficulty) {
        std::optional<Lines> answer;
        // The callback writes to a local variable, so the answer has to be awaited before this
        // returns.
        read(songCode, difficulty, 5, [&](const Lines& lines) { answer = lines; });
        return Await(answer);
    }
    static std::string Write(auto write, const auto& record, std::string_view songCode, int difficulty) {
        std::optional<std::string> answer;
        write(record, songCode, difficulty,
              [&](std::string key, bool done) { answer = key + (done ? " ok" : " failed"); });
        return Await(answer);
    }
    static bool CloudSave(std::string_view blob, bool again) {
        std::optional<bool> answer;
        SQLHandler::CloudSave(blob, again, [&](bool done) { answer = done; });
        return Await(answer);
    }
    static std::string CloudLoad() {
        std::optional<std::string> answer;
        // "none" tells a failed load from an empty reply.
        SQLHandler::CloudLoad([&](const std::optional<std::string>& reply) { answer = reply.value_or("none"); });
        return Await(answer);
    }

    // Looks for the host beside the test binary. Port 0 lets the system pick a free one, so
    // parallel runs do not collide.
    ChildProcess host{{std::filesystem::read_symlink("/proc/self/exe").replace_filename("versefall-host"), "--port",
                       "0", "--database", ":memory:"}};
};

TEST_F(WebClient, WritesAndReadsBothBoards) {
    Wardrobe::SetTitle("Conqueror");
    SongRecord record{.BestTotalScore = 500, .BestOverflow = {1.5f}, .Grade = Grade::A, .TPPercentage = 0.5f};
    EXPECT_EQ(Write(SQLHandler::WriteQM, record, "wolf", 2), "wolf2 ok");
    record.BestTotalScore = 900;
    // Marks the row as sent, so the second write replaces it; the read then finds one row with 900
    // instead of two.
    record.Uploaded = true;
    EXPECT_EQ(Write(SQLHandler::WriteQM, record, "wolf", 2), "wolf2 ok");
    EXPECT_THAT(Read(SQLHandler::ReadQMHighScores, "wolf", 2),
                ElementsAre("O'Brien ??," + Wardrobe::ConquerorTitle() + ",900,1.5,0.5,1250", ""));
    // The quote in the song code stays part of the text, so no row matches and just the closing
    // empty line comes back.
    EXPECT_THAT(Read(SQLHandler::ReadQMHighScores, "wolf' OR ''='", 2), ElementsAre(""));

    EXPECT_EQ(Write(SQLHandler::WriteBX, BrelRecord{70, Grade::B, 3}, "wolf", 2), "wolf2 ok");
    // The key handed back for a course carries no difficulty digit, unlike "wolf2".
    EXPECT_EQ(Write(SQLHandler::WriteBX, BrelRecord{80, Grade::S, 4, true}, "course3", 0), "course3 ok");
    EXPECT_THAT(Read(SQLHandler::ReadBXHighScores, "course3", 0), ElementsAre("O'Brien ??,80,3000,4", ""));
}

TEST_F(WebClient, CarriesTheCloudCopyAndLogsNoSecret) {
    EXPECT_EQ(CloudLoad(), "");
    EXPECT_TRUE(CloudSave("Zmlyc3Q=", false));
    // Plus, slash and equals signs have meanings of their own in web forms; the copy must come
    // back with them unchanged.
    EXPECT_TRUE(CloudSave("c2Vjb25k+/==", true));
    EXPECT_EQ(CloudLoad(), "c2Vjb25k+/==");
    Write(SQLHandler::WriteQM, SongRecord(), "wolf", 0);
    Read(SQLHandler::ReadQMHighScores, "wolf", 0);

    // Replies and addresses are told as they are, but for what would give the player away.
    for (const std::string& line :
         Lines{"Update query: UPDATE savetest", "success", "wolf0 success", "/sql/gfdgfgs.php?...",
               "/sql/ahethe6.php?" + EncodeQuery(ConstructQMHighScoresReadQuery("wolf", 0, 5))})
        EXPECT_THAT(log.lines, Contains(HasSubstr(line)));
    for (const std::string& secret :
         Lines{SQLHandler::GetId(), "the-token", "c2Vjb25k", EncodeQuery(ConstructCloudLoadQuery(SQLHandler::GetId()))})
        EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));

    // The copy is tied to the token: under another one the load works but finds nothing.
    SaveManager::save.authToken = "another";
    EXPECT_EQ(CloudLoad(), "");
}

TEST_F(WebClient, ReportsFailures) {
    host.Stop(SIGTERM);
    EXPECT_EQ(Write(SQLHandler::WriteQM, SongRecord(), "wolf", 1), "wolf1 failed");
    EXPECT_THAT(Read(SQLHandler::ReadQMHighScores, "wolf", 1), ElementsAre(""));
    EXPECT_FALSE(CloudSave("AAAA", false));

    // The token "n/a" counts as no token, which the log line below confirms.
    SaveManager::save.authToken = "n/a";
    EXPECT_EQ(CloudLoad(), "none");
    EXPECT_EQ(Write(SQLHandler::WriteBX, BrelRecord(), "wolf", 1), "wolf1 failed");
    EXPECT_THAT(log.lines, Contains("Could not find SaveManager auth token"));
}

TEST_F(WebClient, AbandonsARequestWithItsScene) {
    bool answered = false;
    SQLHandler::ReadQMHighScores("wolf", 0, 5, [&](const Lines&) { answered = true; });
    Scenes::Unload();
    // Waiting for a second request gives the first one time to answer, had it survived the unload.
    EXPECT_THAT(Read(SQLHandler::ReadQMHighScores, "wolf", 0), ElementsAre(""));
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace vf
