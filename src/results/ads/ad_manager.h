#pragma once

#include <string>

#include "platform/assets/product_settings.h"
#include "platform/scene/event.h"
#include "platform/services/ad_service.h"

namespace vf {

class Renderer;

/// A scene's link to the ad service (the template online/ads). The game shows one kind of advert only: the video that
/// the player asks for, which pays a silver coin.
class AdManager final : public Component {
public:
    static void Describe(Schema<AdManager>& s);

    void ShowRewardedVideo();
    /// Only counts as shown.
    void ShowInterstitialVideo();
    void hideBannerAd();

    /// A rewarded video has been watched to its end.
    Event<> onWatched;

private:
    void OnWake() override;
    void OnAdFinished(const std::string& placement, AdResult result);

    std::string gameId = ProductSettings::Text("ad_game_id");
    std::string rewardedUnitID = "Rewarded_Android";
    /// The game's own banner, where a scene has one.
    Ref<Renderer> internalBanner;
};

}  // namespace vf
