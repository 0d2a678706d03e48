#pragma once

#include "menus/coins/coin_popup.h"
#include "platform/scene/event.h"

namespace vf {

class BoostPicker;
class ChallengePopup;
class PracticePopup;

/// The road from the play button to the song: the warning about rank F, the payment, and the verse or the challenge.
class PlaySetup final : public Component {
public:
    static void Describe(Schema<PlaySetup>& s);

    /// False when it toggles the warning instead. An accepted warning covers one play.
    bool PassFWarning();
    void ToggleFWarning() { fPopup->SetActive(!fPopup->IsActive()); }
    void AcceptFWarning();

    /// Forgets the last play's payment, verse and challenge.
    void Clear();
    /// Sets out on the road of the current mode.
    void Begin();
    /// Pays as `selectedCoinz` says, and goes on to the challenges or to the song.
    void Confirm();
    /// A negative `buttonID` plays without one.
    void ChooseChallenge(int buttonID);
    void ToggleCoinPopup(bool canPlay);

    /// Everything is settled, and the song can start.
    Event<> onReady;
    /// The payment failed for another reason than a lack of coinz.
    Event<> onRefused;

    Payment selectedCoinz = Payment::None;
    bool fConfirmed = false;
    Ref<BoostPicker> boosts;
    Ref<CoinPopup> playPopup;
    Ref<PracticePopup> practicePopup;
    Ref<ChallengePopup> challengePopup;
    Ref<Object> noCoinzPopup;

private:
    Ref<Object> fPopup;
};

}  // namespace vf
