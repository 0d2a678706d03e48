/*
 * Connects a scene to the ad service and turns a finished rewarded video into a coin. OnWake sets
 * up the service and its listeners; ShowRewardedVideo asks for a video, and the service's finish
 * event comes back to OnAdFinished. That pays through PayDailySilver and then raises onWatched.
 */
#include "results/ads/ad_manager.h"

#include <functional>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kInterstitialCooldown = 2;

// The daily count is both the limit and the record of what is left: at 0 nothing is paid, logged
// or saved. Saving comes last so that it covers the coin and the new count.
void PayDailySilver() {
    if (Wardrobe::DailySilvers() <= 0) return;
    Wardrobe::addSilverCoinz(1);
    Wardrobe::SetDailySilvers(Wardrobe::DailySilvers() - 1);
    Wardrobe::logAd();
    Wardrobe::saveWardrobeData();
}

}  // namespace

void AdManager::Describe(Schema<AdManager>& s) {
    s.Field("gameId", &AdManager::gameId);
    s.Field("rewardedUnitID", &AdManager::rewardedUnitID);
    s.Field("internalBanner", &AdManager::internalBanner);
    s.Operation("ShowRewardedVideo", &AdManager::ShowRewardedVideo);
    s.Operation("ShowInterstitialVideo", &AdManager::ShowInterstitialVideo);
    s.Operation("hideBannerAd", &AdManager::hideBannerAd);
    // A control may ask for a banner, but none is ever shown.
    s.Operation("showBannerAd", [] {});
}

void AdManager::OnWake() {
    hideBannerAd();
    if (!AdService::IsInitialized()) AdService::Initialize(gameId, rewardedUnitID);
    AdService::onError.Listen(this, [](const std::string& message) { Log::Warn("{}", message); });
    AdService::onFinish.Listen(this, std::bind_front(&AdManager::OnAdFinished, this));
    SceneChange::onHideBanner.Listen(this, [this] { hideBannerAd(); });
}

void AdManager::ShowRewardedVideo() { AdService::Show(rewardedUnitID, GameState::MusicGain()); }

void AdManager::ShowInterstitialVideo() { Wardrobe::SetInterstitialCooldown(kInterstitialCooldown); }

void AdManager::hideBannerAd() {
    if (internalBanner) internalBanner->SetEnabled(false);
}

void AdManager::OnAdFinished(const std::string& placement, AdResult result) {
    if (placement != rewardedUnitID) return;
    if (result == AdResult::Failed) Log::Warn("The ad did not finish due to an error.");
    if (result != AdResult::Finished) return;
    // Paid before the event is raised, so listeners such as CoinzAdControl read the lowered count.
    PayDailySilver();
    onWatched();
}

}  // namespace vf
