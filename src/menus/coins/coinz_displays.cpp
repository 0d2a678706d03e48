/*
 * Keeps the coin balances and the refill countdown on screen, rewriting them at each update. For
 * the coin button, StepTimer writes the countdown, collects a refill that is due and returns the
 * progress of the next coin, which FillBar turns into two opposite shifts. The balances are read
 * from Wardrobe each time, so the displays hold no copy that could go stale.
 */
#include "menus/coins/coinz_displays.h"

#include <chrono>
#include <string>

#include <fmt/core.h>

#include "platform/locale/locale.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::minutes;

// The mask slides over a bar that stands still, so that the bar's picture is never squeezed.
constexpr float kBarLength = 109;
constexpr Vec2 kEmptyMaskPosition{-117, -20};

}  // namespace

void CoinzButtonDisplay::Describe(Schema<CoinzButtonDisplay>& s) {
    s.Field("coinzText", &CoinzButtonDisplay::coinzText);
    s.Field("timerText", &CoinzButtonDisplay::timerText);
    s.Field("timerFill", &CoinzButtonDisplay::timerFill);
    s.Field("timerMask", &CoinzButtonDisplay::timerMask);
    s.Field("checkForCoinz", &CoinzButtonDisplay::checkForCoinz);
}

void CoinzButtonDisplay::OnUpdate() {
    const int bronze = Wardrobe::BronzeCoinz(), silver = Wardrobe::SilverCoinz();
    coinzText->SetText(silver > 0 ? fmt::format("{}+{}", bronze, silver)
                                  : fmt::format("{}/{}", bronze, kMaxBronzeCoinz));
    // `bronze` was read before StepTimer could collect, so a new coin shows at the next update.
    FillBar((static_cast<float>(bronze) + StepTimer()) / kMaxBronzeCoinz);
}

float CoinzButtonDisplay::StepTimer() {
    const int missing = kMaxBronzeCoinz - Wardrobe::BronzeCoinz();
    const milliseconds untilNext =
        Wardrobe::LocalCollectionDate() - floor<milliseconds>(std::chrono::system_clock::now());
    if (missing <= 0) {
        timerText->SetKey({"select.coinsFull"});
    } else if (untilNext >= milliseconds(0)) {
        // `untilNext` covers the next coin, so a full timer is added for each of the others
        // missing. The sum is cut to whole minutes: 125 minutes show as 02:05, and less than one
        // as 00:00.
        const long untilFull = floor<minutes>(untilNext + (missing - 1) * TimeManager::CoinzTimer).count();
        timerText->SetText(
            Locale::Format("select.coinsRefill", fmt::format("{:02}:{:02}", untilFull / 60, untilFull % 60)));
        // With a quarter of the timer left this gives 0.75.
        return 1 - static_cast<float>(untilNext.count()) / TimeManager::CoinzTimer.count();
    } else if (checkForCoinz) {
        // The first refusal ends the asking, and later updates show the ready text while the
        // refill is due.
        checkForCoinz = Wardrobe::collectDailyCoinz();
    } else {
        timerText->SetKey({"select.coinsReady"});
    }
    return 0;
}

void CoinzButtonDisplay::FillBar(float share) {
    // At a share of 0.5 the mask stands at x -62.5 and the fill at 54.5. Their sum is -8 whatever
    // the share, so both shifts must change together.
    timerMask->SetLocalPosition(kEmptyMaskPosition + Vec2(kBarLength * share, 0));
    timerFill->SetLocalPosition(Vec2(kBarLength - kBarLength * share, 0));
}

EnumNames Describe(CoinzUIDisplay::Kind) {
    using Kind = CoinzUIDisplay::Kind;
    return {{"bronze", Kind::Bronze}, {"silver", Kind::Silver}, {"gold", Kind::Gold}};
}

void CoinzUIDisplay::Describe(Schema<CoinzUIDisplay>& s) { s.Field("type", &CoinzUIDisplay::type); }

void CoinzUIDisplay::OnUpdate() {
    Label& label = *Get<Label>();
    switch (type) {
        case Kind::Bronze: return label.SetText(fmt::format("{}/{}", Wardrobe::BronzeCoinz(), kMaxBronzeCoinz));
        case Kind::Silver: return label.SetText(std::to_string(Wardrobe::SilverCoinz()));
        case Kind::Gold: return label.SetText(std::to_string(Wardrobe::GoldCoinz()));
    }
}

}  // namespace vf
