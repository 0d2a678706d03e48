#include <algorithm>

#include "core/feedback/hold_trails.h"
#include "core/feedback/note_column.h"
#include "core/field/burst_cover.h"
#include "core/field/note_field.h"
#include "core/field/slash_note.h"
#include "core/judging/note_judge.h"
#include "core/judging/sound_ahead.h"
#include "core/judging/timing_windows.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

namespace vf {
namespace {

using enum Judgment;

bool HasLeftField(const Note& note) { return GameState::CurrentBeat > note.fBeat + NoteField::drawSizeBack; }

}  // namespace

void NoteJudge::SettleUntouched() {
    const TimingWindows windows = TimingWindows::InForce();
    // A press that came in time may still be on its way to the game, which a busy page hands presses frames late.
    const float stillOnItsWay = Input::HandOverDelay() * GameState::MusicRate;
    for (const NoteKind kind : {NoteKind::Tap, NoteKind::Slide, NoteKind::HoldVert, NoteKind::HoldBound})
        for (Note& note : field->Notes(kind))
            if (note.bSpawned) SettleUntouched(note, windows, stillOnItsWay);
    for (Note& mine : field->Notes(NoteKind::Mine))
        if (mine.bSpawned && HasLeftField(mine)) mine.Take();
    for (const Ref<SlashNote>& note : GameState::Boss->danmaku->slashNotes)
        if (note->AwaitsJudgment()) SettleUntouched(*note, windows);
}

/// A note stays in play until its window has closed, however many beats that takes.
void NoteJudge::SettleUntouched(Note& note, const TimingWindows& windows, float stillOnItsWay) {
    if (note.autoplayMode == Autoplay::NONE)
        if (const Autoplay burst = BurstCovering(note.fTime, false); burst != Autoplay::NONE)
            field->HandToBurst(note, burst);

    const bool tap = note.nt == NoteType::Tap, wrongAnswer = note.isCorrect == 0;
    const Judgment best = tap ? S_RADIANT : OK;
    const float timeLeft = note.TimeLeft();
    if (timeLeft >= kAutoplayLead) {
        // A burst takes its notes at the lead, autoplay once they are also within the best window.
        const float hitsAt = note.autoplayMode == Autoplay::GENERIC
                                 ? kAutoplayLead
                                 : std::min(kAutoplayLead, windows.GetTimingWindow(best) / 1000);
        const bool playsItself = (autoplay || note.autoplayMode == Autoplay::GENERIC) && !wrongAnswer;
        if (playsItself && !note.ShowsAnswer()) SoundAhead(note.preplayedHitsound, note.fTime - hitsAt);
        return;
    }

    const auto judgmentAt = [&](float left) {
        return tap ? windows.GetNoteJudgment(left) : windows.GetOKJudgment(left);
    };
    // A press may still be on its way from any moment of the last `stillOnItsWay`: the note is missed only once the
    // one nearest its time could not hit it.
    const float nearestOnItsWay = std::min(timeLeft + stillOnItsWay, std::max(timeLeft, 0.f));
    if (autoplay && judgmentAt(timeLeft) == best && !wrongAnswer) {
        HitNote(best, note);
        field->Column(note.iCol).PressByItself();
    } else if (note.autoplayMode == Autoplay::GENERIC && !wrongAnswer) {
        HitNote(best, note);
    } else if (judgmentAt(nearestOnItsWay) == MISS) {
        SettleLate(note);
    }
}

void NoteJudge::SettleLate(Note& note) {
    if (note.isCorrect >= 0) {
        note.ClearAnswer();
        return note.Take();
    }
    if (note.autoplayMode == Autoplay::GRACE) return HitNote(note.nt == NoteType::Tap ? SPARK : OK, note);

    Miss(note);
    for (int finger = 0; finger < Input::kMaxFingers; ++finger) {
        if (holds.NoteOf(finger) != note.id) continue;
        trails->Break(finger);
        holds.Bind(finger, -1);
    }
}

void NoteJudge::SettleUntouched(SlashNote& note, const TimingWindows& windows) {
    note.renderer->SetAlpha(gm->mods.modSlashNoteAlphaVal);

    const Autoplay mode = note.autoplayMode;
    const float timeLeft = note.time - GameState::CurrentTime;
    if (timeLeft >= kAutoplayLead) {
        const bool taken = mode == Autoplay::GENERIC || mode == Autoplay::SERA;
        const float hitsAt =
            taken ? kAutoplayLead : std::min(kAutoplayLead, windows.GetTimingWindow(OK, Looseness::Loose) / 1000);
        if (taken || autoplay) SoundAhead(note.preplayedHitsound, note.time - hitsAt);
        return;
    }

    const Judgment reach = windows.GetOKJudgment(timeLeft, Looseness::Loose);
    const bool playsItself = (autoplay && reach == OK) || mode == Autoplay::GENERIC || mode == Autoplay::SERA;
    if (playsItself || (reach == MISS && mode == Autoplay::GRACE))
        HitNote(OK, note);
    else if (reach == MISS)
        Miss(note);
}

}  // namespace vf
