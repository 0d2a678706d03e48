#include <cmath>
#include <limits>

#include "avatar/player.h"
#include "core/field/note_field.h"
#include "core/gates/scene_change.h"
#include "core/hud/ticker.h"
#include "core/judging/note_judge.h"
#include "core/judging/touch_input.h"
#include "core/play/game_manager.h"
#include "core/play/quiz.h"
#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/numbers.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/tween/timeline.h"

namespace vf {
namespace {

/// The music starts, and resumes, where the song clock stands as of the frame's start, so that the first beats are
/// heard with their notes. Left to its own position it would lag by the part of a frame that the clock had run on,
/// which is within the resync tolerance and so would never be put right.
void CueToClock(AudioSource& music) { music.SetTime(GameState::CurrentTime + Audio::FrameLag() * music.Pitch()); }

}  // namespace

bool GameManager::HasSong() const { return GameState::CurrentChart && GameState::CurrentSong && music->Clip(); }

void GameManager::OnUpdate() {
    if (!HasSong()) return;
    if (!GameState::DebugText.empty()) DebugText->SetText(GameState::DebugText);
    danmakuManager->paused = GameState::paused;

    if (GameState::paused)
        StepPaused();
    else
        StepPlaying();
    CheckEndOfMusic();
    touchInput->UpdateInput();
}

/// A player called away (a locked phone, another tab or window) comes back to the pause screen, to get ready before
/// the countdown. A page in the background gets no frames, so what the paused frame would stop stops here at once.
void GameManager::OnApplicationPause(bool away) {
    if (!away || !HasSong() || goToEval || SceneChange::IsUnderWay()) return;
    if (GameState::paused && !GameState::unpausing) return;
    GameState::Pause();
    danmakuManager->paused = true;
    if (music->IsPlaying()) music->Pause();
}

void GameManager::StepPaused() {
    if (music->IsPlaying() && music->Time() >= forceAudioOn) music->Pause();
    if (GameState::unpausing) StepResumeCount();
}

void GameManager::StepResumeCount() {
    const float beatsPerSecond = GameState::CurrentBPM / 60;
    const float before = GameState::pauseCountdown * beatsPerSecond;
    GameState::pauseCountdown -= Time::Delta();
    const float after = GameState::pauseCountdown * beatsPerSecond;

    if (GameState::pauseCountdown <= 0) {
        GameState::paused = GameState::unpausing = false;
        Tweens::timeScale = 1;
        if (initialize && !music->IsPlaying()) {
            CueToClock(*music);
            music->UnPause();
        }
        return;
    }
    // The tick is heard, so it moves with the audio offset.
    const float offset = GameState::GlobalOffset * beatsPerSecond;
    if (std::ceil(before - offset) != std::ceil(after - offset)) Player::PlaySound();
    if (std::ceil(before) != std::ceil(after)) Player::ShowCountdown(FloorToInt(after));
}

void GameManager::StepClock() {
    if (!HasSong() || GameState::paused) return;
    GameState::UpdateTime(*music, initialize);
    GameState::UpdateBeat();
    songBeat = GameState::CurrentBeat;
    songTime = GameState::CurrentTime;
    if (!initialize && !music->IsPlaying() && songTime >= 0) {
        initialize = true;
        CueToClock(*music);
        music->Play();
    }
}

// The clock has moved on already, before the avatar.
void GameManager::StepPlaying() {
    noteField->SpawnNotes(PracticeStart().value_or(std::numeric_limits<float>::lowest()));
    noteField->Place(mods, luaTransparencyMod);
    judge->SettleUntouched();
    ticker->UpdateTicker();
    if (GameState::CurrentChart->brainshower) quiz->UpdateBrainShower();
}

void GameManager::CheckEndOfMusic() {
    if (!initialize || GameState::paused || music->IsPlaying() || goToEval || GameState::GatesClosed) return;
    GameState::Tutorial ? checkTutorial(GameState::CurrentVerse) : BeginEnd(kEndFadeSeconds);
}

}  // namespace vf
