/*
 * Sets the boss's health per verse in two steps. CalculateBossHP tallies the chart and raises
 * `healthInitialized`; the routine started by updateHP waits for that flag, then adds the slash
 * notes that are not fake to the maximum already set.
 */
#include <vector>

#include "core/play/game_manager.h"
#include "core/play/verse_health.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"

namespace vf {
namespace {

// Returns a list of its own, so the routine can wait between beats without holding on to the event
// list.
std::vector<float> SlashNoteBeats(const VerixDanmakuBase& patterns) {
    std::vector<float> beats;
    for (const DanmakuEvent& event : patterns.danmakuEvents)
        if (event.type == EventType::SlashNote && !event.fake) beats.push_back(event.fBeat);
    return beats;
}

}  // namespace

void GameManager::CalculateBossHP() {
    VerseHealthTally tally(GameState::Boss->VerseEnd, {});
    tally.AddChart(*GameState::CurrentChart);
    GameState::Boss->initializeHealth(tally.Health());
    healthInitialized = true;
}

void GameManager::updateHP() { healthCorrection = Restart(healthCorrection, FetchDanmakuNotes()); }

/// Each slash note takes a frame for every verse up to its own. The boss fights on meanwhile, and keeps its wounds.
Routine GameManager::FetchDanmakuNotes() {
    co_await Until([this] { return healthInitialized; });
    const Ref<Boss> boss = GameState::Boss;
    VerseHealthTally tally(boss->VerseEnd, boss->MaxVerseHealth);
    for (const float beat : SlashNoteBeats(*boss->danmaku)) {
        tally.AddNote(beat);
        for (size_t verse = 0; verse <= tally.VerseOf(beat); ++verse) co_await NextFrame();
    }
    // Frames have passed since the boss was fetched, so the boss and the chart are both tested
    // again before use.
    if (!boss || !GameState::CurrentChart) co_return;
    tally.RemoveAnswers(*GameState::CurrentChart);
    boss->updateHealth(tally.Health());
}

}  // namespace vf
