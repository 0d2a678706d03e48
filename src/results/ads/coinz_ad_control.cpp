/*
 * Runs the daily offer of coins for adverts. OnUpdate refills the count when the ad day turns and
 * keeps the countdown; coinzAd asks AdManager for a video, whose onWatched event then refreshes
 * the button and raises onPaid. The count itself lives in the wardrobe, so updateAdCoinzButton has
 * to be called after a change to it.
 */
#include "results/ads/coinz_ad_control.h"

#include "core/state/game_state.h"
#include "platform/locale/locale.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/ads/ad_day.h"
#include "results/ads/ad_manager.h"

namespace vf {
namespace {

constexpr int kDailySilvers = 4;

}  // namespace

void CoinzAdControl::Describe(Schema<CoinzAdControl>& s) {
    s.Field("adManager", &CoinzAdControl::adManager);
    s.Field("helpButton", &CoinzAdControl::helpButton);
    s.Field("helpPopup", &CoinzAdControl::helpPopup);
    s.Field("plainLayout", &CoinzAdControl::plainLayout);
    s.Field("onPaid", &CoinzAdControl::onPaid);
    s.Operation("coinzAd", &CoinzAdControl::coinzAd);
    s.Operation("updateAdCoinzButton", &CoinzAdControl::updateAdCoinzButton);
    s.Operation("toggleHelp", &CoinzAdControl::toggleHelp);
}

void CoinzAdControl::OnWake() {
    helpButton->SetActive(!plainLayout);
    adManager->onWatched.Listen(this, [this] {
        updateAdCoinzButton();
        onPaid();
    });
}

void CoinzAdControl::OnEnable() {
    helpPopup->SetActive(false);
    updateAdCoinzButton();
}

void CoinzAdControl::OnUpdate() {
    Label& timer = *Get<Label>("SilverAdTimer");
    const double time = TimeManager::NTPTime();
    // With no time known the day cannot be judged, so the timer is blanked and the refill waits.
    if (time == TimeManager::kNoTime) return timer.SetText("");

    const Date now = TimeManager::ParseDate(time);
    // A refill sets the count to 4 rather than adding to it, so 1 left becomes 4. The first test
    // then fails, which stops a save on every later frame.
    if (Wardrobe::DailySilvers() < kDailySilvers && HasAdDayTurned(now, Wardrobe::AdWatchDate())) {
        Wardrobe::SetDailySilvers(kDailySilvers);
        Wardrobe::saveWardrobeData();
        updateAdCoinzButton();
    }
    timer.SetText(AdDayCountdown(now));
}

void CoinzAdControl::coinzAd() {
    // Once the assets are loaded, a press with the help open only closes it and starts no advert.
    if (GameState::assetsLoaded && helpPopup->IsActive()) return helpPopup->SetActive(false);
    if (Wardrobe::DailySilvers() > 0 && TimeManager::NTPTime() != TimeManager::kNoTime) adManager->ShowRewardedVideo();
}

void CoinzAdControl::updateAdCoinzButton() {
    const bool offered = Wardrobe::DailySilvers() > 0;
    const Object& button = Owner().Child("SilverAdButton");
    button.Get<Button>()->interactable = offered;
    button.Child("Price").SetActive(offered && !plainLayout);
    button.Child("Check").SetActive(!offered && !plainLayout);
    Get<Label>("SilverAdCount")->SetText(Locale::Format("online.adsLeft", Wardrobe::DailySilvers(), kDailySilvers));
}

}  // namespace vf
