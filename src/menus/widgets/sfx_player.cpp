/*
 * Plays a small or a big tick through one audio source, reading the effects gain at each call so
 * that a changed volume applies from the next tick on.
 */
#include "menus/widgets/sfx_player.h"

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"

namespace vf {

void SFXPlayer::Describe(Schema<SFXPlayer>& s) {
    s.Field("sfx", &SFXPlayer::sfx);
    s.Field("bigTickSFX", &SFXPlayer::bigTickSFX);
    s.Field("smallTickSFX", &SFXPlayer::smallTickSFX);
    s.Operation("tick", &SFXPlayer::tick);
    s.Operation("bigTick", &SFXPlayer::bigTick);
}

void SFXPlayer::tick() { sfx->PlayOneShot(smallTickSFX, GameState::SFXGain()); }

void SFXPlayer::bigTick() { sfx->PlayOneShot(bigTickSFX, GameState::SFXGain()); }

}  // namespace vf
