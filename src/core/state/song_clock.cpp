#include <cmath>

#include "avatar/player.h"
#include "core/chart/sync_manager.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "core/state/play_rules.h"
#include "patterns/boss.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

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

/// The last verse has no end of this kind: it lasts until the song does.
bool HasVerseEnded() {
    const Boss& boss = *GameState::Boss;
    return GameState::CurrentVerse + 1 < boss.MaxVerses() &&
           GameState::CurrentBeat >= boss.VerseEnd[GameState::CurrentVerse];
}

void AdvanceVerse() {
    if (Player::life >= 2) GameState::fatalist = false;
    GameState::lifeSupport = GameState::lifeSupport == 2 ? 0 : -1;

    // The weakest outfits may not manage to empty a verse even by playing it perfectly.
    Boss& boss = *GameState::Boss;
    if (Wardrobe::Outfit().ATK() <= OutfitRank::F && GameState::IsVerseFlawless() && boss.Health() > 0) {
        GameState::PromoteStar();
        boss.SetHealth(0);
    }
    ++GameState::CurrentVerse;
    boss.StartVerse();
}

void CountIn() {
    const CountInCue cue = CountInCueBetween(GameState::LastBeat, GameState::CurrentBeat, GameState::targetCountdown,
                                             GameState::GlobalOffset * GameState::CurrentBPM / 60);
    if (cue.tick) Player::PlaySound();
    if (cue.digit) Player::ShowCountdown(*cue.digit);
}

}  // namespace

void GameState::UpdateTime(const AudioSource& music, bool musicStarted) {
    AdvanceClock(Time::Delta(), music.Pitch());
    if (!musicStarted) return;
    // Both are compared as of the frame's start, so that a stall within the frame is not taken for drift.
    if (music.Clip().IsReadable())
        Resync(static_cast<float>(music.Time() - (music.IsPlaying() ? Audio::FrameLag() * music.Pitch() : 0)));
    if (CurrentChart) CurrentBeat = SyncManager::GetBeatAtTime(*CurrentChart, CurrentTime);
}

void GameState::AdvanceClock(float frameSeconds, float pitch) {
    // Each sum rounds to the clock's float, and at five minutes the roundings of 1/60 s frames all fall one way: 14 ms
    // a minute, until a snap to the audio puts it right with a visible jump. The loss is carried into the next frame.
    const float step = frameSeconds * pitch - ClockCarry;
    const float sum = CurrentTime + step;
    ClockCarry = (sum - CurrentTime) - step;
    CurrentTime = sum;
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
    ClockCarry = 0;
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
    if (HasVerseEnded()) Tutorial ? gameManager->checkTutorial(CurrentVerse) : AdvanceVerse();
    if (CurrentBeat >= targetCountdown)
        targetCountdown = 0;
    else if (!songEnding)
        CountIn();
    DeltaBeat = CurrentBeat - LastBeat;
    LastBeat = CurrentBeat;
}

void GameState::SetCurrentBeat(float beat) {
    if (!CurrentChart) return;
    CurrentTime = SyncManager::GetTimeAtBeat(*CurrentChart, beat);
    ClockCarry = 0;
    CurrentBeat = LastBeat = beat;
    DeltaBeat = 0;
    UpdateVisibleBeat();
}

}  // namespace vf
