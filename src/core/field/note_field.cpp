#include "core/field/note_field.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/feedback/note_column.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {
namespace {

/// Units of scroll above the receptors at which notes appear: just over the top of the screen.
constexpr float kSpawnDistance = 8;
constexpr float kPooledPerBeat = 8;
constexpr int kLeastPoolSize = 32;
/// A field that is all but standing still would ask for any number; the pools grow if they have to.
constexpr int kGreatestPoolSize = 512;

constexpr const char* kPoolNames[kNoteKindCount] = {"Tap Note", "Slide Note", "Hold Vert", "Hold Bound", "Mine"};

}  // namespace

void NoteField::Describe(Schema<NoteField>& s) {
    s.Field("columns", &NoteField::columns);
    s.Field("pooled", &NoteField::pooled);
    s.Field("notePrefab", &NoteField::notePrefab);
    s.Field("holdBodyPrefab", &NoteField::holdBodyPrefab);
    s.Field("noteNumber", &NoteField::noteNumber);
    s.Field("skin", &NoteField::skin);
    s.Field("burstSkin", &NoteField::burstSkin);
    s.Field("graceSkin", &NoteField::graceSkin);
    s.Field("curNote", &NoteField::curNote);
}

NoteColumn& NoteField::Column(int column) const { return *columns[column]; }

float NoteField::DrawSize() const { return kSpawnDistance / speedMod; }

void NoteField::Build() {
    pooled->DestroyChildren();
    curNote = curHold = 0;
    const int size =
        std::clamp(CeilToInt((DrawSize() + drawSizeBack) * kPooledPerBeat), kLeastPoolSize, kGreatestPoolSize);
    for (int kind = 0; kind < kNoteKindCount; ++kind)
        notesByType[kind].Fill(size, [&](size_t number) { return MakeNote(NoteKind{kind}, number); });
    holdParts.Fill(size, [&](size_t number) { return MakeHoldBody(number); });
}

Note NoteField::MakeNote(NoteKind kind, size_t number) const {
    Object& object = notePrefab.Instantiate(pooled);
    object.name = fmt::format("{}{}", kPoolNames[static_cast<int>(kind)], number);
    Note note{.srender = object.Get<SpriteRenderer>()};
    if (kind == NoteKind::Tap && GameState::CurrentChart->brainshower)
        note.answerText = noteNumber.Instantiate(object).GetInChildren<Label>();
    return note;
}

HoldBody NoteField::MakeHoldBody(size_t number) const {
    Object& object = holdBodyPrefab.Instantiate(pooled);
    object.name = fmt::format("Hold part {}", number);
    return {.holdMeshRenderer = object.Get<MeshRenderer>()};
}

void NoteField::HandToBurst(Note& note, Autoplay mode) const {
    note.autoplayMode = mode;
    (mode == Autoplay::GRACE ? graceSkin : burstSkin).Dress(note);
}

}  // namespace vf
