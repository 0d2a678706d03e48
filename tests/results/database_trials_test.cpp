/*
 * Runs Write and Read components against a real MariaDB server and compares the whole log, line by
 * line and in order.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/maria_server.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using testing::HasSubstr;

TEST(DatabaseTrials, WriteThenReadAndLogFailuresWithoutThePassword) {
    const MariaServer server;
    const TestScene scene;
    const CapturedLog log;
    const auto run = [&](const char* component, const char* query, const std::string& password) {
        const MySqlSettings& at = server.settings;
        // The query stands in double quotes because the SQL itself contains single ones.
        TestScene::Add(fmt::format("{}: {{host: '{}:{}', database: {}, user: {}, password: '{}', query: \"{}\"}}",
                                   component, at.server.host, at.server.port, at.database, at.user, password, query));
        TestScene::Frames();
    };

    run("Write", "CREATE TABLE trial AS SELECT 1, 'two'", server.settings.password);
    // Reads the table made by the step before, so the two cannot be swapped.
    run("Read", "SELECT * FROM trial", server.settings.password);
    // Six columns are selected but five are logged.
    run("Read", "SELECT 1, 2, 3, 4, 5, 6", server.settings.password);
    run("Read", "SELECT 1", "mistaken");
    EXPECT_THAT(log.lines, testing::ElementsAre(
                               "reading", "1", "two", "end reading", "reading", "1", "2", "3", "4", "5", "end reading",
                               testing::AllOf(HasSubstr("denied"), testing::Not(HasSubstr("mistaken")))));
}

}  // namespace
}  // namespace vf
