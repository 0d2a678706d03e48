#pragma once

#include <array>

#include "core/field/field_layout.h"
#include "core/field/note.h"
#include "core/field/note_skin.h"
#include "core/field/turn_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class NoteColumn;

/// The four columns and the pooled notes and holds that scroll down them. Its object sits between the middle receptors.
/// It spawns and places; the judging classes take notes out of play.
class NoteField final : public Component {
public:
    /// Beats after their own that mines and holds stay on the field.
    static constexpr float drawSizeBack = 1;

    static void Describe(Schema<NoteField>& s);

    /// Empties the field and makes new pools, sized for the present speed.
    void Build();
    /// Beats ahead at which notes spawn.
    float DrawSize() const;

    /// Spawns whatever has entered the draw window, but for what ends before `firstBeat`. (note_spawning.cpp)
    void SpawnNotes(float firstBeat);
    /// Lays the whole field out for the visible beat. `alpha` is a factor on all notes and holds. (note_placement.cpp)
    void Place(const FieldMods& mods, float alpha);

    /// Leaves a note to a burst, and shows that.
    void HandToBurst(Note& note, Autoplay mode) const;

    TurnPool<Note>& Notes(NoteKind kind) { return notesByType[static_cast<int>(kind)]; }
    NoteColumn& Column(int column) const;

    /// Units that the field scrolls in a beat.
    float speedMod = 2;
    /// The next chart note to consider for spawning.
    int curNote = 0;
    int curHold = 0;  ///< Likewise for the hold fragments.

private:
    Note MakeNote(NoteKind kind, size_t number) const;
    HoldBody MakeHoldBody(size_t number) const;
    void Spawn(const NoteDataItem& item, int id, NoteKind kind);
    void Spawn(const HoldFragment& fragment);

    void PlaceNote(Note& note, const FieldLayout& layout, float alpha) const;
    void PlaceHold(HoldBody& hold, const FieldLayout& layout, float alpha) const;

    std::array<Ref<NoteColumn>, kColumnCount> columns;
    Ref<Object> pooled;  ///< The parent of the pools' objects.
    Template notePrefab, holdBodyPrefab, noteNumber;
    NoteSkin skin, burstSkin, graceSkin;

    std::array<TurnPool<Note>, kNoteKindCount> notesByType;
    TurnPool<HoldBody> holdParts;
};

}  // namespace vf
