#include "core/feedback/note_column.h"
#include "core/field/note_field.h"
#include "core/state/game_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace vf {
namespace {

constexpr float kHoldPatternsPerBeat = 2;

/// The challenge "Vanish" fades everything out over a band that begins this high: in the field for a note, in the world
/// for a hold.
constexpr float kNoteVanishHeight = 3.3f, kHoldVanishHeight = 5.3f, kVanishBand = 2;

float ChallengeAlpha(float heightInBand) {
    return GameState::IsChallenge("Vanish") ? Clamp01(heightInBand / kVanishBand) : 1;
}

bool MayTurn(const Note& note) {
    return note.nt == NoteType::Mine || (note.nt == NoteType::Tap && !note.StartsChain());
}

}  // namespace

void NoteField::Place(const FieldMods& mods, float alpha) {
    const FieldLayout layout{mods, speedMod, GameState::CurrentVisibleBeat};
    for (int column = 0; column < kColumnCount; ++column)
        Column(column).PlaceReceptor(layout.GetXPosition(layout.beat, column));
    for (TurnPool<Note>& pool : notesByType)
        for (Note& note : pool)
            if (note.IsInUse()) PlaceNote(note, layout, alpha);
    for (HoldBody& hold : holdParts)
        if (hold.IsInUse()) PlaceHold(hold, layout, alpha);
}

void NoteField::PlaceNote(Note& note, const FieldLayout& layout, float alpha) const {
    Object& object = note.srender->Owner();
    const Vec2 position = layout.PositionOf(note.fBeat, note.iCol);
    object.SetLocalPosition(position);
    object.SetLocalRotation(MayTurn(note) ? layout.GetRotation(note.fBeat) : 0);
    if (note.zombieNote) {
        if (layout.beat > note.fBeat) note.Take();
        return;
    }
    object.SetLocalScale(layout.mods.modZoomVal);
    note.srender->SetAlpha(alpha * layout.AlphaAt(position.y) * ChallengeAlpha(position.y - kNoteVanishHeight));
}

void NoteField::PlaceHold(HoldBody& hold, const FieldLayout& layout, float alpha) const {
    const HoldFragment& fragment = hold.data;
    const Vec2 origin = Owner().Position();
    const Vec2 start = origin + layout.PositionOf(fragment.fBeatStart, fragment.iColStart);
    alpha *= layout.AlphaAt(start.y) * ChallengeAlpha(start.y - kHoldVanishHeight);

    Material& material = hold.holdMeshRenderer->material;
    material.Set("_StartPosition", start);
    material.Set("_EndPosition", origin + layout.PositionOf(fragment.fBeatEnd, fragment.iColEnd));
    material.Set("_StartUV", fragment.fBeatStart * kHoldPatternsPerBeat);
    material.Set("_EndUV", fragment.fBeatEnd * kHoldPatternsPerBeat);
    material.Set("_StartAlpha", alpha);
    material.Set("_EndAlpha", alpha);

    if (GameState::CurrentBeat > fragment.fBeatEnd + drawSizeBack) {
        hold.data.bSpawned = false;
        hold.holdMeshRenderer->SetEnabled(false);
    }
}

}  // namespace vf
