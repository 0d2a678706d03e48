/*
 * Keeps the balances of bronze, silver and gold coinz and the timer that refills the bronze ones.
 * Spending bronze starts the timer if none is running, and collectDailyCoinz() credits what has
 * fallen due until bronze is full and the timer stops. Paying and collecting rely on network time
 * and are refused without it. The next refill is stored in network time and in local time, and
 * syncLocalTimer() derives the second again from the first.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr double kRefillMs = TimeManager::CoinzTimer.count();
constexpr double kToleratedDriftMs = 5000;

constexpr int kCoinzForScrooge = 999;
constexpr int kCoinzForAltAccount = 444;
constexpr int kGoldForAltAccount = 44;

WardrobeRecords& Records() { return *Wardrobe::wardrobeRecords; }

bool IsRefillPending() { return Records().nextCollectionTime != kNoRefill; }

void ScheduleRefill(double networkTime) {
    // Both times are set together, so that the local one cannot belong to a different refill.
    Records().nextCollectionTime = networkTime;
    Records().localCollectionTime = TimeManager::NTPToLocalTime(networkTime);
}

void StartRefillTimer(double now) {
    // A running timer is left alone, otherwise each coin spent would push back the refill already
    // under way.
    if (!IsRefillPending()) ScheduleRefill(TimeManager::ToMilliseconds(TimeManager::ParseDate(now)) + kRefillMs);
}

/// Spending much in one of the two leads' summer outfits looks like the other lead's doing.
void CountSpending(int coinz, int coinzForTitle) {
    // The amount goes to a counter named after the outfit in effect, and the last argument makes
    // it count in angel mode too.
    Wardrobe::incrementStat(Wardrobe::Outfit().name + " Gold Coinz", coinz, true);
    if (Wardrobe::checkStat("Summer Breeze Gold Coinz", coinzForTitle)) Wardrobe::unlockTitle("Sera Alt Account");
    if (Wardrobe::checkStat("Summer Splash Gold Coinz", coinzForTitle)) Wardrobe::unlockTitle("Grace Alt Account");
}

}  // namespace

// Asking for the total can also unlock a title, so this is more than a plain getter.
int Wardrobe::TotalCoinz() {
    const int total = BronzeCoinz() + SilverCoinz() + GoldCoinz();
    if (total >= kCoinzForScrooge) unlockTitle("Scrooge");
    return total;
}

bool Wardrobe::collectDailyCoinz() {
    if (!IsRefillPending()) return false;
    const double now = TimeManager::NTPTime();
    const double due = Records().nextCollectionTime;
    if (now == TimeManager::kNoTime || now <= due) return false;

    // Rounded up because one refill is due at `due` itself. At 2.3 periods past it, 3 refills are
    // credited, and the next falls 3 periods after `due`, which is 0.7 of a period from now.
    const double refills = std::ceil((now - due) / kRefillMs);
    // The sum stays a double until it is known to be below the maximum, so even a very long
    // absence cannot overflow the int.
    if (BronzeCoinz() + refills < kMaxBronzeCoinz) {
        Records().bronzeCoinz += static_cast<int>(refills);
        ScheduleRefill(due + refills * kRefillMs);
    } else {
        Records().bronzeCoinz = kMaxBronzeCoinz;
        Records().nextCollectionTime = Records().localCollectionTime = kNoRefill;
    }
    saveWardrobeData();
    return true;
}

bool Wardrobe::spendCoin() {
    const double now = TimeManager::NTPTime();
    if (now == TimeManager::kNoTime) return false;
    if (BronzeCoinz() > 0) {
        StartRefillTimer(now);
        --Records().bronzeCoinz;
    } else if (SilverCoinz() > 0) {
        // Silver does not refill, so no timer is started here.
        --Records().silverCoinz;
    } else {
        return false;
    }
    saveWardrobeData();
    return true;
}

bool Wardrobe::spendCoinz(int num) {
    // A price of zero is accepted even without network time.
    if (num == 0) return true;
    const double now = TimeManager::NTPTime();
    // Gold pays for drop boosts only.
    if (now == TimeManager::kNoTime || TotalCoinz() - GoldCoinz() < num) return false;
    CountSpending(num, kCoinzForAltAccount);
    StartRefillTimer(now);
    // Bronze goes first and silver covers the rest. With 3 bronze and 4 silver, a price of 5
    // leaves 0 and 2. The check above ensures that silver suffices.
    const int bronze = std::min(num, BronzeCoinz());
    Records().bronzeCoinz -= bronze;
    Records().silverCoinz -= num - bronze;
    saveWardrobeData();
    return true;
}

bool Wardrobe::spendGoldCoin() {
    if (TimeManager::NTPTime() == TimeManager::kNoTime || GoldCoinz() <= 0) return false;
    --Records().goldCoinz;
    CountSpending(1, kGoldForAltAccount);
    saveWardrobeData();
    return true;
}

void Wardrobe::syncLocalTimer(double trueNTPTime) {
    if (!IsRefillPending()) {
        Records().localCollectionTime = kNoRefill;
        return;
    }
    // A refill is never scheduled more than one period ahead, so a greater distance is cut back to
    // one period from the given time.
    const bool tooFarAhead = Records().nextCollectionTime - trueNTPTime > kRefillMs;
    if (tooFarAhead) Log::Warn("Something seriously wrong has happened, how did you even get here?");

    const double oldLocalTime = Records().localCollectionTime;
    // Even with the network time unchanged, this call matters: it computes the local time anew.
    ScheduleRefill(tooFarAhead ? trueNTPTime + kRefillMs : Records().nextCollectionTime);
    const double drift = Records().localCollectionTime - oldLocalTime;
    const bool drifted = std::abs(drift) > kToleratedDriftMs;
    if (drifted) Log::Info("Local time was desynced by {}, corrected", drift);
    // A drift of up to 5000 ms is corrected in memory but is not worth a save.
    if (drifted || tooFarAhead) saveWardrobeData();
}

void Wardrobe::logAd() {
    const double now = TimeManager::NTPTime();
    // The stored moment lies one daily reset before the present. Without network time the previous
    // value stays.
    if (now != TimeManager::kNoTime) Records().adWatchTime = now - TimeManager::DailyReset.count();
}

}  // namespace vf
