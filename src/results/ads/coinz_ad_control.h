#pragma once

#include "platform/scene/event.h"

namespace vf {

class AdManager;

/// The coin pane's offer of a silver coin for an advert, four times a day. It works the children "SilverAdButton" (with
/// "Price" and "Check"), "SilverAdCount" and "SilverAdTimer".
class CoinzAdControl final : public Component {
public:
    static void Describe(Schema<CoinzAdControl>& s);

    void coinzAd();
    void updateAdCoinzButton();
    void toggleHelp() { helpPopup->SetActive(!helpPopup->IsActive()); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<AdManager> adManager;
    Ref<Object> helpButton, helpPopup;
    /// Does without the price, the check mark and the help.
    bool plainLayout = false;
    /// The player's coinz have changed.
    Event<> onPaid;
};

}  // namespace vf
