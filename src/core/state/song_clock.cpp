#include <cmath>

#include "core/chart/sync_manager.h"
#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// Seconds of drift that pass without a snap.
constexpr float kResyncTolerance = 0.035f;
/// The audio needs this long to settle, so snaps before it are not held against it.
constexpr float kSettlingTime = 1;

bool IsOnResyncBudget() {
    return GameState::CurrentResyncMode == ResyncModePref::Auto && GameState::CurrentTime > kSettlingTime;
}

void UpdateVisibleBeat() {
    GameState::CurrentVisibleBeat =
        SyncManager::GetBeatAtTime(*GameState::CurrentChart, GameState::CurrentTime - GameState::VisualDelay);
}

}  // namespace

void GameState::UpdateTime(const AudioSource& music, bool musicStarted) {
    AdvanceClock(Time::Delta(), music.Pitch());
    if (!musicStarted) return;
    if (const int frequency = music.Clip().Frequency(); frequency > 0)
        Resync(static_cast<float>(music.TimeSamples()) / static_cast<float>(frequency));
    if (CurrentChart) CurrentBeat = SyncManager::GetBeatAtTime(*CurrentChart, CurrentTime);
}

void GameState::AdvanceClock(float frameSeconds, float pitch) {
    CurrentTime += frameSeconds * pitch;
    if (!IsOnResyncBudget()) return;
    ResyncTimer += frameSeconds;
    if (ResyncTimer > ResyncFlushDelay) {
        ResyncTimer -= ResyncFlushDelay;
        --ResyncCount;
    }
}

void GameState::Resync(float audioTime) {
    if (CurrentResyncMode == ResyncModePref::Once && CurrentTime >= kSettlingTime) return;
    if (audioTime == OldSampleTime || std::abs(CurrentTime - audioTime) <= kResyncTolerance) return;
    CurrentTime = OldSampleTime = audioTime;
    // An audio position that jitters this much plays worse than a clock that drifts.
    if (IsOnResyncBudget() && ++ResyncCount > ResyncMaxBeforeDisable) CurrentResyncMode = ResyncModePref::Once;
}

void GameState::UpdateBeat() {
    if (!CurrentSong || !CurrentChart || !Boss) {
        CurrentBeat = CurrentTime;
        return;
    }
    CurrentBeat = SyncManager::GetBeatAtTime(*CurrentChart, CurrentTime);
    UpdateVisibleBeat();
    if (CurrentBeat >= targetCountdown) targetCountdown = 0;
    DeltaBeat = CurrentBeat - LastBeat;
    LastBeat = CurrentBeat;
}

void GameState::SetCurrentBeat(float beat) {
    if (!CurrentChart) return;
    CurrentTime = SyncManager::GetTimeAtBeat(*CurrentChart, beat);
    CurrentBeat = LastBeat = beat;
    DeltaBeat = 0;
    UpdateVisibleBeat();
}

}  // namespace vf
