#include "host/connection_table.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace vf::host {
namespace {

using testing::ElementsAre;

struct Table {
    /// A connection from the address.
    std::optional<ConnectionTable::Seat> Seat(const std::string& name, const std::string& address = "one") {
        return table.Admit(address, [this, name] { closed.push_back(name); });
    }

    ConnectionTable table;
    std::vector<std::string> closed;
};

TEST(ConnectionTable, MakesRoomByClosingTheConnectionThatWaitedLongest) {
    Table full{ConnectionTable(2, 2)};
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

TEST(ConnectionTable, KeepsEachAddressToItsShare) {
    Table shared{ConnectionTable(5, 2)};
    auto a = shared.Seat("a", "greedy"), b = shared.Seat("b", "greedy"), x = shared.Seat("x", "other");
    a->Stand();
    // Past its share, an address makes room from its own idle connections, though the table has seats to spare.
    auto c = shared.Seat("c", "greedy");
    EXPECT_THAT(shared.closed, ElementsAre("b"));
    b.reset();
    c->Stand();
    EXPECT_FALSE(shared.Seat("d", "greedy"));
    EXPECT_EQ(shared.table.Open(), 3u);

    // The others still have their seats; a connection that sits again is the newest idle one.
    auto y = shared.Seat("y", "other"), z = shared.Seat("z", "third");
    x->Stand();
    x->Sit();
    auto w = shared.Seat("w", "fourth");
    EXPECT_THAT(shared.closed, ElementsAre("b", "y"));
    // An address that has gone leaves no trace: its share is whole again.
    a.reset();
    c.reset();
    y.reset();
    auto e = shared.Seat("e", "greedy"), f = shared.Seat("f", "greedy");
    EXPECT_TRUE(e && f);
    EXPECT_THAT(shared.closed, ElementsAre("b", "y"));
}

TEST(ConnectionTable, ClosesOnlyTheWaitingWhenTheHostStops) {
    Table open{ConnectionTable(8, 8)};
    auto a = open.Seat("a"), b = open.Seat("b"), c = open.Seat("c");
    b->Stand();
    open.table.CloseWaiting();
    EXPECT_THAT(open.closed, ElementsAre("a", "c"));
    a.reset();
    b.reset();
    c.reset();
    EXPECT_EQ(open.table.Open(), 0u);

    Table none{ConnectionTable(0, 1)};
    EXPECT_FALSE(none.Seat("a"));
}

}  // namespace
}  // namespace vf::host
