/*
 * Checks what the wardrobe does as time passes: events that open and close, a birthday buff that
 * runs out, and bronze coins that refill. NetworkClock stands in for network time, so a test can
 * jump to any moment, even backwards. Until a test sets it there is no time at all, and the first
 * test relies on that.
 */
#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "platform/locale/locale.h"
#include "progress/wardrobe/small_wardrobe.h"
#include "support/network_clock.h"

namespace vf {
namespace {

using namespace std::chrono;

constexpr Date kNoon = sys_days(2023y / 1 / 10) + 12h;

/// Starts without network time.
class WardrobeTimers : public SmallWardrobe {
protected:
    // Gives the first letter of the mode and the id of each running event, such as "e2r2". The
    // clock must be set first, because without a time there is no list and value() throws.
    std::string EventsAt(Date date) {
        clock.Set(date);
        std::string keys;
        const auto events = Wardrobe::currentEvents();
        for (const auto& event : events.value()) keys += event->mode[0] + std::to_string(event->id);
        return keys;
    }

    NetworkClock clock;
};

TEST_F(WardrobeTimers, WithoutNetworkTimeNothingIsDecided) {
    // Makes sure that spendGoldCoin is not refused for want of a coin.
    Wardrobe::addGoldCoinz(1);
    EXPECT_FALSE(Wardrobe::spendCoin() || Wardrobe::spendCoinz(1) || Wardrobe::spendGoldCoin());
    // Spending nothing needs no time and succeeds.
    EXPECT_TRUE(Wardrobe::spendCoinz(0));
    EXPECT_EQ(Wardrobe::currentEvents(), std::nullopt);
    EXPECT_EQ(Wardrobe::crownEventDuration(), "OFFLINE");
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*Wardrobe::getCrownEvent("ephemeral", 0), true), "Infinite");
}

TEST_F(WardrobeTimers, EventsRunWithinTheirWindows) {
    EXPECT_EQ(EventsAt(kNoon), "r0r1r2r3");
    EXPECT_EQ(EventsAt(sys_days(2022y / 10 / 29)), "e2r2");
    // One event ends and the other begins at 04:00 UTC. The start belongs to the window, as the
    // next line shows, and the end does not.
    EXPECT_EQ(EventsAt(sys_days(2022y / 4 / 9) + 4h - 1s), "r0");
    EXPECT_EQ(EventsAt(sys_days(2022y / 4 / 9) + 4h), "e0");

    // crownEventDuration takes no argument, so the event it reports on is chosen here.
    const auto event = GameState::SelectedEvent = Wardrobe::getCrownEvent("recursive", 1);
    clock.Set(kNoon + 8h + 30min);
    // Counted from 20:30, with the part of an hour left over dropped.
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*event, false), "7 days 07 hours");
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*event, true), "7D 07H");
    Locale::Select("ja");
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*event, false), "7日と7時間");
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*event, true), "7日7時間");
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*Wardrobe::getCrownEvent("ephemeral", 0), true), "無期限");
    Locale::Select("en");
    EXPECT_EQ(Wardrobe::formatEventRerunTime(*event), "02/01/2023");
    EXPECT_EQ(Wardrobe::crownEventDuration(), "7D");
    clock.Set(sys_days(2023y / 2 / 15) + 55min);
    // Under a day, hours and minutes replace the days. From 00:55 to the end at 04:00 it is 3
    // hours and 5 minutes.
    EXPECT_EQ(Wardrobe::crownEventDuration(), "03:05");
    clock.Set(sys_days(2023y / 4 / 1));
    EXPECT_EQ(Wardrobe::formatEventRemainingTime(*event, true), "Not Started");
    EXPECT_EQ(Wardrobe::formatEventRerunTime(*event), "TBA");
}

TEST_F(WardrobeTimers, ABirthdayBuffEndsWhenItIsFoundOver) {
    WardrobeRecords& records = *Wardrobe::wardrobeRecords;
    records.eventBuff = true;
    records.eventChar = "Sera";
    records.eventEndTime = TimeManager::ToMilliseconds(kNoon);
    clock.Set(kNoon - 90min);
    EXPECT_EQ(Wardrobe::eventDuration(), "01:30");
    EXPECT_TRUE(Wardrobe::eventBuffActive("Sera") && !Wardrobe::eventBuffActive("default"));
    clock.Set(kNoon + 1s);
    // The call has to come first, as it is what clears eventBuff once the end has passed.
    EXPECT_FALSE(Wardrobe::eventBuffActive("Sera") || records.eventBuff);
}

TEST_F(WardrobeTimers, BronzeRefillsInStepsFromTheFirstSpend) {
    clock.Set(kNoon);
    EXPECT_TRUE(Wardrobe::spendCoinz(2));
    clock.Set(kNoon + 1h);
    EXPECT_TRUE(Wardrobe::spendCoin());
    // Exactly five hours after the first spend nothing is due yet. The second spend, at one hour,
    // did not restart the wait.
    clock.Set(kNoon + 5h);
    EXPECT_FALSE(Wardrobe::collectDailyCoinz());
    clock.Set(kNoon + 12h);
    // Steps at 5 and 10 hours have passed, so the one coin left becomes three. The next step is
    // due at 15 hours, counted from the first spend and not from this collection.
    EXPECT_TRUE(Wardrobe::collectDailyCoinz());
    EXPECT_EQ(Wardrobe::BronzeCoinz(), 3);
    EXPECT_EQ(Wardrobe::NextCollectionDate(), kNoon + 15h);

    clock.Set(kNoon);  // A refill is never more than one step away.
    EXPECT_FALSE(Wardrobe::collectDailyCoinz());
    EXPECT_EQ(Wardrobe::NextCollectionDate(), kNoon + 5h);
    clock.Set(kNoon + 99h);
    // Many steps have passed, but the coins stop at four and no further refill is scheduled.
    // Reading them through LoadData shows that the collection was saved.
    EXPECT_TRUE(Wardrobe::collectDailyCoinz());
    EXPECT_EQ(SaveManager::LoadData().wardrobeRecords->bronzeCoinz, 4);
    EXPECT_EQ(Wardrobe::wardrobeRecords->nextCollectionTime, kNoRefill);
}

TEST_F(WardrobeTimers, BoostsTakeBronzeThenSilverAndNeverGold) {
    clock.Set(kNoon);
    Wardrobe::addSilverCoinz(2);
    Wardrobe::addGoldCoinz(1);
    // Four bronze and two silver make six. The gold coin would make seven, but it does not count
    // here.
    EXPECT_FALSE(Wardrobe::spendCoinz(7));
    // Uses up the four bronze coins and takes one silver.
    EXPECT_TRUE(Wardrobe::spendCoinz(5));
    EXPECT_THAT((std::array{Wardrobe::BronzeCoinz(), Wardrobe::SilverCoinz(), Wardrobe::GoldCoinz()}),
                testing::ElementsAre(0, 1, 1));
    // spendCoin finds no bronze and takes the last silver coin, while the gold one has its own
    // call.
    EXPECT_TRUE(Wardrobe::spendCoin() && Wardrobe::spendGoldCoin());
    EXPECT_FALSE(Wardrobe::spendCoin() || Wardrobe::spendGoldCoin());
    EXPECT_TRUE(Wardrobe::checkStat("RTORVE Stage G Gold Coinz", 6));
}

}  // namespace
}  // namespace vf
