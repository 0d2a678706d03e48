/*
 * Passes each update straight on to the game manager's StepClock, and keeps no clock state itself.
 */
#include "core/play/song_clock_step.h"

#include "core/play/game_manager.h"
#include "platform/scene/describe.h"

namespace vf {

void SongClockStep::Describe(Schema<SongClockStep>& s) { s.Field("gameManager", &SongClockStep::gameManager); }

void SongClockStep::OnUpdate() { gameManager->StepClock(); }

}  // namespace vf
