#include "avatar/animate.h"

#include <utility>

#include "core/state/game_state.h"
#include "platform/time/time.h"

namespace vf {
namespace {

Routine Animate(float length, float (*frameLength)(), DrawProgress draw) {
    for (float elapsed = 0; elapsed < length; elapsed += frameLength()) {
        draw(elapsed / length);
        co_await NextFrame();
    }
    draw(1);
}

float FrameBeats() { return Time::Delta() * GameState::CurrentBPS; }

}  // namespace

Routine AnimateSeconds(float seconds, DrawProgress draw) { return Animate(seconds, Time::Delta, std::move(draw)); }
Routine AnimateBeats(float beats, DrawProgress draw) { return Animate(beats, FrameBeats, std::move(draw)); }

}  // namespace vf
