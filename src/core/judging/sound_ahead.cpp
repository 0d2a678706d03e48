#include "core/judging/sound_ahead.h"

#include <algorithm>

#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The next frame is taken to be as long as this one, and half as long again, so that a sound is not left to the
/// frame after its time when frames vary.
constexpr float kLookaheadFrames = 1.5f;

}  // namespace

void SoundAhead(bool& started, float due) {
    const float ahead = due - GameState::CurrentTime;
    if (started || ahead > kLookaheadFrames * Time::Delta() * GameState::MusicRate) return;
    Player::PlayHitsoundAfter(std::max(ahead, 0.f) / GameState::MusicRate);
    started = true;
}

}  // namespace vf
