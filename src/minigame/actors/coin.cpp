/*
 * Lets a coin be collected once and plays its farewell, while CountCollected reads the same flag
 * to count a group.
 */
#include "minigame/actors/coin.h"

#include <algorithm>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {

void Mawaru_Coin::Describe(Schema<Mawaru_Coin>& s) {
    s.Base<Mawaru_Sprite>();
    s.Field("coinSFX", &Mawaru_Coin::coinSFX);
    s.Field("collected", &Mawaru_Coin::collected);
    s.Operation("Collect", &Mawaru_Coin::Collect);
}

int Mawaru_Coin::CountCollected(std::span<const Ref<Mawaru_Coin>> coins) {
    return static_cast<int>(std::ranges::count_if(coins, [](auto coin) { return coin->collected; }));
}

void Mawaru_Coin::Collect() {
    if (collected) return;
    // Set before the animation, so the coin counts at once and a second call returns early.
    collected = true;
    frameDelay = 0.03f;
    PlayScreen::PlaySFX(coinSFX);
    Owner().SetLocalPosition(Owner().LocalPosition() - Vec3(0, 0, 1));
    Jounce(AtRate(0.3f), -0.2f);
    const float half = AtRate(0.2f);
    // The coin rises by 0.8, then sinks by 0.4 while it fades out, and so ends 0.4 above where it
    // began. The fade is joined to the second move only.
    Tween(this)
        .LocalMoveY(0.8f, half)
        .Relative()
        .Ease(Ease::Linear)
        .LocalMoveY(-0.4f, half)
        .Relative()
        .Ease(Ease::Linear)
        .With()
        .Alpha(0, half)
        .Ease(Ease::Linear);
}

}  // namespace vf
