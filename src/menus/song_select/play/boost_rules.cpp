/*
 * Holds the rates of each boost level and carries out the payment for a play. RatesOfBoost picks
 * the table by event or birthday, and BuyPlay turns the chosen rates into the multipliers that it
 * leaves in GameState.
 */
#include "menus/song_select/play/boost_rules.h"

#include <array>

#include "core/state/game_state.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using RatesByLevel = std::array<std::optional<BoostRates>, kBoostLevels>;

constexpr RatesByLevel kUsualRates{{{{6, 12}}, {{10, 20}}, {{14, 28}}, {{18, 36}}, {{22, 44}}}};
constexpr RatesByLevel kBirthdayRates{{{{10, 20}}, {{14, 28}}, {{18, 36}}, {{22, 44}}, {{26, 52}}}};
// The entries not listed are empty too, so an event has rates for level 1 alone.
constexpr RatesByLevel kEventRates{{std::nullopt, {{14, 0}}}};

// An exp rate of 8 gives a multiplier of 1, as does a drop rate of 16.
constexpr float kExpUnit = 0.125f;
constexpr float kDropUnit = 0.0625f;
// The multipliers of a boost that is not on offer.
constexpr float kFallbackExp = 1.f / 6;
constexpr float kFallbackDrops = 1.f / 12;

constexpr int kPlaysForCelebrant = 10;

bool IsBirthdayPlay() { return !GameState::SelectedEvent && Wardrobe::eventBuffActive("default"); }

bool Pay(Payment payment, int boost) {
    switch (payment) {
        case Payment::Coinz: return Wardrobe::spendCoinz(boost);
        case Payment::Gold: return Wardrobe::spendGoldCoin();
        default: return payment == Payment::Free;
    }
}

void CountBirthdayPlay() {
    Wardrobe::incrementStat("Birthday Plays", 1);
    // Checked after the increment, so the play being bought counts towards the title.
    if (Wardrobe::checkStat("Birthday Plays", kPlaysForCelebrant)) Wardrobe::unlockTitle("Celebrant");
}

}  // namespace

std::optional<BoostRates> RatesOfBoost(int level) {
    // Must come before the lookup, because operator[] on the array does not check its index.
    if (level < 0 || level >= kBoostLevels) return std::nullopt;
    return (GameState::SelectedEvent ? kEventRates : IsBirthdayPlay() ? kBirthdayRates : kUsualRates)[level];
}

bool IsChallengePlay() { return GameState::GameMode == "challenge" && !GameState::Tutorial; }

bool BuyPlay(Payment payment, int boost) {
    // Payment comes first: if it fails, nothing in GameState changes and no birthday play is
    // counted.
    if (!Pay(payment, boost)) return false;
    GameState::DropBoost = payment == Payment::Gold;
    GameState::SpentCoinz = payment != Payment::Free && boost > 0;
    GameState::NumCoinzSpent = GameState::SpentCoinz ? boost : 0;
    if (IsBirthdayPlay()) CountBirthdayPlay();

    const auto rates = RatesOfBoost(boost);
    GameState::CoinzEXPMod = rates ? static_cast<float>(rates->exp) * kExpUnit : kFallbackExp;
    GameState::CoinzDropMod = rates ? static_cast<float>(rates->drops) * kDropUnit : kFallbackDrops;
    return true;
}

}  // namespace vf
