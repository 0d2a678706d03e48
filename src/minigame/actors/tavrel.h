#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/text/label.h"

namespace vf {

/// The magician who rises out of a portal, counts down on a watch and sinks again.
class Mawaru_Tavrel final : public Component {
public:
    static void Describe(Schema<Mawaru_Tavrel>& s);

    /// Counts down from `count`, swinging in step with song time `firstSecond`.
    void Rise(float firstSecond, int count);
    void Fall();

private:
    void OnWake() override { startPos = Owner().LocalPosition(); }
    void OnUpdate() override;
    void CountDown();
    void Swing();

    Ref<Object> handContainer, hands, portal;
    Ref<Mawaru_Sprite> body;
    Ref<Label> countdownText;

    Vec2 startPos{0};
    bool risen = false;
    float countdownTimer = 0, firstSec = 0;
    int countdownPulse = 0;  ///< The next number to show.
};

}  // namespace vf
