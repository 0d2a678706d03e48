/*
 * Builds ChallengeTable from short texts and from the packaged CSV, and checks the offers of three
 * challenges that Draw returns. A line holds a multiplier, an ID and a third field, and the
 * multiplier decides which of the three places the line can fill. Draws vary, so a test either
 * leaves one possible outcome or collects the outcomes of many draws.
 */
#include "menus/challenges/challenge_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "menus/challenges/challenge_printer.h"
#include "platform/assets/assets.h"
#include "progress/wardrobe/crown_event.h"
#include "support/captured_log.h"
#include "support/test_scene.h"

namespace vf {
namespace {

constexpr int kManyDraws = 2000;

std::string IdsOf(const ChallengeOffer& offer) { return offer[0].ID + " " + offer[1].ID + " " + offer[2].ID; }

ChallengeTable Packaged() { return ChallengeTable(Assets::Read("tables/challenges.csv")); }

TEST(ChallengeTable, SkipsBadLinesAndNeedsEveryTier) {
    const CapturedLog log;
    // The carriage return does no harm; the blank line, the x for a multiplier, the missing third
    // field and the empty ID each cost just their own line. A surplus fourth field is ignored, so
    // B still counts.
    const ChallengeTable table("1.1,A,a\r\n\nx,Bad,b\n1.5,Short\n1.5,,none\n1.5,B,b,more\n3,C,c\n");
    ASSERT_TRUE(table.CanDraw());
    EXPECT_EQ(IdsOf(table.Draw(nullptr)), "A B C");
    for (const char* text : {"", "1.1,A,a\n1.5,B,b", "1.1,A,a\n3,C,c", "1.3,B,b\n3,C,c"})
        EXPECT_FALSE(ChallengeTable(text).CanDraw()) << text;
}

TEST(ChallengeTable, BorderLinesServeTwoTiersAndRepeatOnlyWhenTheyMust) {
    EXPECT_EQ(IdsOf(ChallengeTable("1.25,A,a\n2,B,b").Draw(nullptr)), "A A B");
    const ChallengeTable table("1,A,a\n1.25,B,b\n2,C,c");
    // With A at 1 to take the first place, B at 1.25 is kept for the second in each of the draws.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(IdsOf(table.Draw(nullptr)), "A B C");
}

TEST(ChallengeTable, CrownEventsRaiseTheMultipliersButKeepTheTiers) {
    const CrownEvent event{.mode = "recursive", .id = 3};
    // A rises from 1.2 to 1.5, which would suit the second place, yet it stays first: the
    // multiplier in the table decides the place, not the raised one.
    const ChallengeOffer offer = ChallengeTable("1.2,A,a\n1.4,B,b\n2.5,C,c").Draw(&event);
    EXPECT_EQ(offer[0].multiplier, 1.5f);
    EXPECT_EQ(offer[1].multiplier, 2);
    EXPECT_EQ(offer[2].multiplier, 5);
}

TEST(ChallengeTable, TheSpeedEventOffersOnlySpeedUps) {
    const CrownEvent event{.mode = "ephemeral", .id = 3};
    const ChallengeTable table = Packaged();
    std::set<std::string> seen;
    for (int i = 0; i < kManyDraws; ++i) seen.insert(IdsOf(table.Draw(&event)));
    EXPECT_EQ(seen,
              (std::set<std::string>{"Acceleration DoubleAccel TripleAccel", "Acceleration TripleAccel PentaAccel"}));
}

TEST(ChallengeTable, EveryChallengeCanBeDrawnAndHasItsOwnDescription) {
    const TestScene scene;
    const auto printer = TestScene::Add("{use: select/challenge_printer}").Get<ChallengePrinter>();
    const ChallengeTable table = Packaged();
    std::set<std::string> ids;
    // The count below needs each challenge to turn up at least once, so too few draws would fail
    // by chance.
    for (int i = 0; i < kManyDraws; ++i)
        for (const Challenge& challenge : table.Draw(nullptr)) ids.insert(challenge.ID);

    EXPECT_EQ(ids.size(), ChallengePrinter::kChallengeCount);
    for (const std::string& id : ids) EXPECT_EQ(printer->getChallengeDescription(id).key, "challenges." + id);
    EXPECT_EQ(ChallengePrinter::getChallengeIndex("mirror"), 0);
}

}  // namespace
}  // namespace vf
