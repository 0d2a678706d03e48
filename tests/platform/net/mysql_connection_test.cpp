/*
 * Runs statements against a real MariaDB server started for the test, and checks bound values, the
 * text form of the results and the errors.
 */
#include "platform/net/mysql_connection.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "support/maria_server.h"

namespace vf {
namespace {

TEST(MySqlConnection, RunsStatementsWithBoundValues) {
    const MariaServer maria;
    MySqlSettings settings = maria.settings;
    const auto connection = ConnectToMySql(settings);
    connection->Execute("CREATE TABLE t(a INT, b TEXT CHARSET utf8mb4, c DATE)", {});
    // The question mark inside quotes is text, not a placeholder. The bound value holds a quote
    // that would end a literal if it were pasted into the statement.
    connection->Execute("INSERT INTO t VALUES(1, 'why?', NULL), (?, ?, '2024-02-29')", {int64_t{2}, "歌'"});
    EXPECT_THROW(connection->Execute("SELECT nothing FROM t", {}), std::runtime_error);
    // Works on the same connection after a failed statement. Numbers and dates arrive as text, and
    // NULL as empty text.
    EXPECT_EQ(connection->Execute("SELECT * FROM t", {}),
              (std::vector<SqlRow>{{"1", "why?", ""}, {"2", "歌'", "2024-02-29"}}));

    // The message of a failed login must not repeat the password.
    settings.password = "wrong word";
    EXPECT_THAT([&] { ConnectToMySql(settings); },
                testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("wrong word"))));
}

}  // namespace
}  // namespace vf
