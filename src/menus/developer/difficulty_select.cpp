/*
 * Stores the chosen difficulty in the game state and dims the buttons of the others.
 */
#include "menus/developer/difficulty_select.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kUnchosenAlpha = 0.5f;

}  // namespace

void DifficultySelect::Describe(Schema<DifficultySelect>& s) {
    s.Field("difficultyButtons", &DifficultySelect::difficultyButtons);
    s.Operation("ChangeDifficulty", &DifficultySelect::ChangeDifficulty);
}

void DifficultySelect::ChangeDifficulty(int newDifficulty) {
    // With no current song, neither the state nor the buttons change.
    if (!GameState::CurrentSong) return;
    // Numbers out of range go to the nearest end, so -1 becomes 0.
    const int chosen = std::clamp(newDifficulty, 0, kDifficultyCount - 1);
    GameState::CurrentDifficulty = Difficulty{chosen};
    for (int i = 0; i < kDifficultyCount; ++i) difficultyButtons[i]->SetAlpha(i == chosen ? 1 : kUnchosenAlpha);
}

}  // namespace vf
