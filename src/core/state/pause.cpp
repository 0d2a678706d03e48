/*
 * Toggles the game between play, a full halt and the countdown back to play. The state lives in
 * shared flags: paused alone is a halt, and paused with unpausing is the countdown, during which a
 * further call halts again.
 */
#include "core/play/game_manager.h"
#include "core/play/jump_box.h"
#include "core/state/game_state.h"
#include "platform/time/time.h"
#include "platform/tween/timeline.h"

namespace vf {
namespace {

constexpr float kCountdownBeats = 4;

void Halt() {
    GameState::paused = true;
    GameState::unpausing = false;
    Time::scale = Tweens::timeScale = 0;
}

/// Tweens stay halted until the countdown ends. A count-in that is still running serves as the countdown.
void BeginCountdown() {
    GameState::unpausing = true;
    Time::scale = 1;
    const bool countingIn = GameState::CurrentBeat < GameState::targetCountdown;
    // At 120 BPM with an offset of 0 this gives 4 * 60 / 120 = 2 seconds.
    GameState::pauseCountdown = countingIn ? 0 : kCountdownBeats * 60 / GameState::CurrentBPM - GameState::GlobalOffset;
}

}  // namespace

void GameState::Pause() {
    if (paused && gameover) return;
    if (paused && !unpausing) {
        if (gameManager && gameManager->jumpMenu->Owner().IsActive()) gameManager->jumpMenu->Apply();
        return BeginCountdown();
    }
    const bool wasCountingDown = unpausing;
    Halt();
    // A halt out of the countdown skips the steps below, so the jump menu is not opened again.
    if (wasCountingDown || !gameManager) return;
    gameManager->ObfuscateMath();
    if (uglySongSelect) gameManager->jumpMenu->Open(CurrentBeat);
}

}  // namespace vf
