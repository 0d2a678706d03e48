/*
 * Carries out the verdicts on notes. A hit takes the note off the field, settles its quiz answer
 * or its score, and shows the effect; a miss first asks checkMiss for a rescue, which turns it
 * into a hit through HitNote. Slash notes follow the same pattern, but guard against being judged
 * twice and have no column to show a judgment on. The minigame's records are kept along the way
 * for one song only.
 */
#include "core/judging/note_judge.h"

#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/feedback/hold_trails.h"
#include "core/feedback/note_column.h"
#include "core/field/note_field.h"
#include "core/field/slash_note.h"
#include "core/judging/scorekeeping.h"
#include "core/play/game_manager.h"
#include "core/play/quiz.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using enum Judgment;

/// The avatar's beam bows out towards the note's column.
float BeamOffset(int column) { return 120.f * static_cast<float>(column) - 180; }

void RecordForMinigame(GameManager::NoteStates& states, float beat, int state) {
    if (GameState::IsSong("nhh")) states[beat] = state;
}

/// "Precision" makes the first mistimed hit of each verse a perfect one.
Judgment WithPrecision(Judgment judge) {
    // missDenied marks the ability as spent; while it is set, judgments pass through unchanged.
    if ((judge != RADIANT && judge != SPARK) || Player::missDenied || !loadout::HasAbility("Precision")) return judge;
    Player::missDenied = true;
    return S_RADIANT;
}

}  // namespace

void NoteJudge::Describe(Schema<NoteJudge>& s) {
    s.Field("gm", &NoteJudge::gm);
    s.Field("field", &NoteJudge::field);
    s.Field("trails", &NoteJudge::trails);
    s.Field("quiz", &NoteJudge::quiz);
}

void NoteJudge::HitNote(Judgment judge, Note& note, bool zombie, std::optional<float> timeLeft) {
    note.Take(zombie);
    if (judge == MINE) {
        Player::Damaged(DamageType::Mine);
        field->Column(note.iCol).ShowJudgment(MISS);
        // A mine ends here: it is not scored, logged or recorded for the minigame, and shows no
        // burst.
        return;
    }
    RecordForMinigame(gm->tapNoteStateDict, note.fBeat, GameManager::kHit);
    if (note.ShowsAnswer()) {
        quiz->CountAnswer(note.isCorrect == 1);
        // Cleared only after isCorrect has been read for the quiz.
        note.ClearAnswer();
    } else {
        // A judged press passes the time left when the finger came down; without one, the time
        // left now is logged. Precision is applied first, so the next step already sees the
        // improved judgment.
        ScoreHit(processJudgmentBatsu(WithPrecision(judge)), note, timeLeft.value_or(note.TimeLeft()));
    }
    ShowHit(note);
}

void NoteJudge::ScoreHit(Judgment judge, const Note& note, float timeLeft) {
    CountHit(judge, {BeamOffset(note.iCol)}, !note.preplayedHitsound);
    GameState::LogOffset(judge, timeLeft);
    field->Column(note.iCol).ShowJudgment(judge);
}

void NoteJudge::ShowHit(const Note& note) {
    // The travelling flame would give away a hold that the challenge hides.
    if (note.StartsChain() && !GameState::IsChallenge("Vanish") && !GameState::IsChallenge("Memory"))
        trails->Launch(note, holds);
    else
        field->Column(note.iCol).ShowBurst(note.nt);
}

void NoteJudge::Miss(Note& note) {
    const bool tap = note.nt == NoteType::Tap;
    // A rescued tap takes the judgment that the rescue gives, while other notes become OK.
    // Returning here keeps the miss from being counted.
    if (const auto rescue = checkMiss()) return HitNote(tap ? *rescue : OK, note, note.StartsChain());
    if (note.ShowsAnswer()) {
        note.ClearAnswer();
        // Letting an answer pass counts neither as a miss nor as an answer.
        return note.Take();
    }
    CountMiss(tap);
    note.Take(note.StartsChain());
    field->Column(note.iCol).ShowJudgment(MISS);
    RecordForMinigame(gm->tapNoteStateDict, note.fBeat, GameManager::kMissed);
}

void NoteJudge::HitNote(Judgment judge, SlashNote& note) {
    if (!note.AwaitsJudgment()) return;
    RecordForMinigame(gm->slashNoteStateDict, note.beat, GameManager::kHit);
    CountHit(judge, {.offset = note.angle, .slash = true}, !note.preplayedHitsound);
    note.HitNote(judge);
    GameState::LogOffset(judge, note.time - GameState::CurrentTime);
}

void NoteJudge::Miss(SlashNote& note) {
    if (!note.AwaitsJudgment()) return;
    // The note has not been touched yet, so it still awaits judgment and passes the guard in
    // HitNote.
    if (checkMiss()) return HitNote(OK, note);
    RecordForMinigame(gm->slashNoteStateDict, note.beat, GameManager::kMissed);
    CountMiss(false);
    note.Miss();
}

}  // namespace vf
