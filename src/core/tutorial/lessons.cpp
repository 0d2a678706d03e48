#include <algorithm>

#include "core/chart/sync_manager.h"
#include "core/field/note_field.h"
#include "core/field/tiny_pump.h"
#include "core/hud/glitch_effects.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "core/tutorial/lesson_screen.h"
#include "patterns/boss.h"
#include "platform/audio/audio_source.h"

namespace vf {
namespace {

/// Far enough before the song that nothing happens during the wait for the first lesson.
constexpr float kWaitingBeat = -100;
constexpr float kFirstLessonDelay = 1.5f;
constexpr float kFirstLeadInBeats = 4;
/// The music runs on under a lesson for this many beats, which is where the verse is taken up.
constexpr float kRunOnBeats = 3;
/// From a verse's start to the end of its count-in.
constexpr float kCountInBeats = 8;
/// The note of the tutorial's chart that each verse begins with.
constexpr int kFirstNotes[] = {0, 14, 29, 72};

}  // namespace

void GameState::LogTutorial() { gameManager->incrementTutorial(CurrentVerse); }

void GameState::ShowTutorial() { gameManager->failedTutorial(CurrentVerse); }

Routine GameManager::TutorialStart() {
    initialize = false;
    GameState::SetCurrentBeat(kWaitingBeat);
    co_await Until([due = GameState::CurrentTime + kFirstLessonDelay] {
        return GameState::CurrentTime >= due && !GameState::paused;
    });
    if (!GameState::GatesClosed) showTutorialMessage(0, false);
}

void GameManager::incrementTutorial(int verse) { ++lessons.tutorialLog.at(verse); }

void GameManager::checkTutorial(int verse) {
    if (!lessons.Passes(verse)) {
        lessons.Fail(verse);
        showTutorialMessage(GameState::CurrentVerse, true);
    } else if (GameState::CurrentVerse + 1 < GameState::Boss->MaxVerses()) {
        lessons.tutorialPassed = true;
        showTutorialMessage(GameState::CurrentVerse + 1, false);
    } else {
        BeginEnd(kEndFadeSeconds);
    }
}

void GameManager::failedTutorial(int verse) {
    lessons.Fail(verse);
    showTutorialMessage(verse, true);
    forceAudioOn = kNoRunOn;
}

void GameManager::showTutorialMessage(int verse, bool again) {
    analogGlitchController->SetEnabled(false);
    digitalGlitchController->SetEnabled(false);
    forceAudioOn = music->Time() + kRunOnBeats * 60 / GameState::CurrentBPM;
    GameState::TutorialMessage = true;
    GameState::Pause();
    tutorialScreen->Show(verse, again);
}

void GameManager::hideTutorial() {
    if (!GameState::TutorialMessage || !tutorialScreen->CanBeDismissed()) return;
    forceAudioOn = kNoRunOn;
    tutorialScreen->Owner().SetActive(false);
    GameState::TutorialMessage = false;

    if (lessons.tutorialPassed) {
        // It has no notes with which to earn its star.
        if (GameState::CurrentVerse == LessonRecord::kDodging) GameState::PromoteStar();
        ++GameState::CurrentVerse;
        GameState::Boss->StartVerse();
    } else if (initialize) {
        reloadState();
        GameState::ResetThisVerse();
    }
    GoToVerse(GameState::CurrentVerse);
    GameState::Pause();
}

void GameManager::GoToVerse(int verse) {
    music->Pause();
    if (verse == 0) {
        music->SetTime(0);
        return SetupInitialCountdown(kFirstLeadInBeats, 0);
    }
    const float start = GameState::Boss->VerseEnd[verse - 1];
    music->SetTime(SyncManager::GetTimeAtBeat(*GameState::CurrentChart, start + kRunOnBeats));
    // After a pass, the first notes may be on the field already.
    if (verse < std::ssize(kFirstNotes)) noteField->curNote = std::max(noteField->curNote, kFirstNotes[verse]);
    SetupInitialCountdown(kCountInBeats - kRunOnBeats, start + kCountInBeats);
}

/// The bullets in play end with the boss that fired them.
void GameManager::reloadState() {
    SetupNotefield();
    SetupInput();
    SpawnBoss();
    CalculateBossHP();
    tinyPump->resetPumps();
}

}  // namespace vf
