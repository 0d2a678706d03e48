/*
 * Starts the screen glitch for a hit, with distorting as the strength to beat.
 */
#include "avatar/player.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "core/state/play_rules.h"

namespace vf {
namespace {

RoutineHandle distortionRoutine;

}  // namespace

void GameState::DamageDistort(DamageType type, int life) {
    const float peak = GlitchPeak(type, life, Player::getDamageValue(DamageType::Bullet), GFXLite);
    // The running glitch lowers distorting as it fades, so a later, weaker hit can still take
    // over.
    if (peak <= distorting) return;
    distorting = peak;
    distortionRoutine = gameManager->Restart(distortionRoutine, gameManager->DamageDistort(peak, life));
}

}  // namespace vf
