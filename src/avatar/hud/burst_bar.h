#pragma once

#include <array>

#include "platform/locale/localized_sprite.h"
#include "platform/render/line_renderer.h"

namespace vf {

class SelfDestruct;

/// Shows whether a burst is held, how long the running one has left, and Novi's recharge.
class BurstBar final : public Component {
public:
    static void Describe(Schema<BurstBar>& s);

    /// The ready label warns of a burst that would do harm.
    void PickReadyLabel();
    /// Stops any animation and shows the bar ready or empty.
    void ShowAtOnce();
    /// Follows a burst that was just fired to its end. For a self-destruct burst, this is what burns the fuse.
    void ShowFired(bool selfDestructs);
    /// If a burst is still being shown, this follows when it is over.
    void ShowGain();

    void StepRecharge();
    void ForgetRecharge() { lastUpdatedNoviBar = 0; }

    bool IsAnimating() const { return animation.IsRunning(); }
    /// The hits of Novi's recharge that the bar has got as far as showing.
    int RechargeShown() const { return lastUpdatedNoviBar; }
    const Sprite& ReadyLabel() const { return burstOKSprite; }

private:
    Routine Fire(bool selfDestructs);
    Routine RunTimer(Color color);
    Routine Gain();

    /// From 0, with the label flat and the brackets at the screen's edges, to 1, ready.
    void DrawReady(float closed);
    void HideFrame();
    void SetLabelHeight(float share);
    void DrawTimer(float halfLength, Color color);
    void ScrambleLabel();

    Ref<SpriteRenderer> label, glow;
    Ref<Object> left, right;
    Ref<LineRenderer> timer;
    Ref<SelfDestruct> selfDestruct;
    LocalizedSprite readySprite, breakSprite, selfDestructSprite;
    /// Grace's, which is also anyone else's, Sera's, Zadadu's, Hakuno's and Hitori's.
    std::array<LocalizedSprite, 5> burstActiveSprites;

    Sprite burstOKSprite;
    RoutineHandle animation;
    int lastUpdatedNoviBar = 0;
};

}  // namespace vf
