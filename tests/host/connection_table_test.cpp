#include "host/connection_table.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace vf::host {
namespace {

using testing::ElementsAre;

struct Table {
    std::optional<ConnectionTable::Seat> Seat(const std::string& name) {
        return table.Admit([this, name] { closed.push_back(name); });
    }

    ConnectionTable table;
    std::vector<std::string> closed;
};

TEST(ConnectionTable, MakesRoomByClosingTheConnectionThatWaitedLongest) {
    Table full{ConnectionTable(2)};
    auto a = full.Seat("a"), b = full.Seat("b");
    a->Stand();
    auto c = full.Seat("c");
    EXPECT_THAT(full.closed, ElementsAre("b"));
    // Until b has gone, the table holds one more; the next newcomer closes c, not b again.
    EXPECT_EQ(full.table.Open(), 3u);
    auto d = full.Seat("d");
    EXPECT_THAT(full.closed, ElementsAre("b", "c"));
    b.reset();
    c.reset();
    EXPECT_EQ(full.table.Open(), 2u);

    // With every connection at work, a newcomer is refused and nothing is closed.
    d->Stand();
    EXPECT_FALSE(full.Seat("e"));
    EXPECT_EQ(full.table.Open(), 2u);
    a.reset();
    auto f = full.Seat("f");
    EXPECT_TRUE(f);
    EXPECT_THAT(full.closed, ElementsAre("b", "c"));
}

TEST(ConnectionTable, ClosesOnlyTheWaitingWhenTheHostStops) {
    Table open{ConnectionTable(8)};
    auto a = open.Seat("a"), b = open.Seat("b"), c = open.Seat("c");
    b->Stand();
    open.table.CloseWaiting();
    EXPECT_THAT(open.closed, ElementsAre("a", "c"));
    a.reset();
    b.reset();
    c.reset();
    EXPECT_EQ(open.table.Open(), 0u);

    Table none{ConnectionTable(0)};
    EXPECT_FALSE(none.Seat("a"));
}

}  // namespace
}  // namespace vf::host
