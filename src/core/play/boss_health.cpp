#include "core/play/game_manager.h"
#include "core/play/verse_health.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"

namespace vf {

void GameManager::CalculateBossHP() {
    VerseHealthTally tally(GameState::Boss->VerseEnd, {});
    tally.AddChart(*GameState::CurrentChart);
    GameState::Boss->initializeHealth(tally.Health());
    healthInitialized = true;
}

void GameManager::updateHP() { Start(CorrectBossHP()); }

Routine GameManager::CorrectBossHP() {
    co_await Until([this] { return healthInitialized; });
    Boss& boss = *GameState::Boss;
    VerseHealthTally tally(boss.VerseEnd, boss.MaxVerseHealth);
    for (const DanmakuEvent& event : boss.danmaku->danmakuEvents)
        if (event.type == EventType::SlashNote && !event.fake) tally.AddNote(event.fBeat);
    tally.RemoveAnswers(*GameState::CurrentChart);
    boss.updateHealth(tally.Health());
}

}  // namespace vf
