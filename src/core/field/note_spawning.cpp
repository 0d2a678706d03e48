#include "core/field/note_field.h"
#include "core/state/game_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"

namespace vf {
namespace {

constexpr float kAnswerScale = 0.5f;
/// Smaller answers are long ones, which stand above their note instead of on it.
constexpr float kLeastSizeOnNote = 0.9f, kAnswerLift = 1;

bool AreNotesSeen() { return !GameState::IsChallenge("Memory"); }

void ShowAnswer(const Note& note, const NoteDataItem& item) {
    note.answerText->SetText(item.isCorrect >= 0 ? item.answer : "");
    Object& holder = *note.answerText->Owner().Parent();
    holder.SetLocalScale(item.textSize * kAnswerScale);
    holder.SetLocalPosition(Vec2(0, item.textSize < kLeastSizeOnNote ? kAnswerLift : 0));
}

}  // namespace

void NoteField::SpawnNotes(float firstBeat) {
    const Chart& chart = *GameState::CurrentChart;
    const float beat = GameState::CurrentBeat;
    const auto hasEntered = [&](float start) { return beat > start - DrawSize(); };
    const auto isWanted = [&](float end) { return beat < end + drawSizeBack && firstBeat <= end; };

    for (; curNote < std::ssize(chart.noteData) && hasEntered(chart.noteData[curNote].fBeat); ++curNote) {
        const NoteDataItem& item = chart.noteData[curNote];
        if (const auto kind = KindOf(item.iType); kind && isWanted(item.fBeat)) Spawn(item, curNote, *kind);
    }
    for (; curHold < std::ssize(chart.holdData) && hasEntered(chart.holdData[curHold].fBeatStart); ++curHold)
        if (isWanted(chart.holdData[curHold].fBeatEnd)) Spawn(chart.holdData[curHold]);
}

void NoteField::Spawn(const NoteDataItem& item, int id, NoteKind kind) {
    Note& note = Notes(kind).Next([&](size_t number) { return MakeNote(kind, number); });
    note = {.srender = note.srender,
            .answerText = note.answerText,
            .id = id,
            .nt = item.iType,
            .fBeat = item.fBeat,
            .fTime = item.fTime,
            .iCol = item.iCol,
            .next = item.next,
            .prev = item.prev,
            // Only a quiz chart's taps have a label for an answer. Elsewhere an answer stays unseen and its note an
            // ordinary one, which a player cannot let pass without a miss.
            .isCorrect = note.answerText ? item.isCorrect : -1,
            .bSpawned = true};
    skin.Dress(note);
    note.srender->SetEnabled(AreNotesSeen());
    if (note.answerText) ShowAnswer(note, item);
}

void NoteField::Spawn(const HoldFragment& fragment) {
    HoldBody& hold = holdParts.Next([&](size_t number) { return MakeHoldBody(number); });
    hold.data = fragment;
    hold.data.bSpawned = true;
    hold.holdMeshRenderer->SetAlpha(1);
    hold.holdMeshRenderer->SetEnabled(AreNotesSeen());
}

}  // namespace vf
