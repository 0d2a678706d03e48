#pragma once

#include <optional>

#include "core/chart/chart.h"
#include "core/state/play_enums.h"
#include "platform/scene/ref.h"

namespace vf {

class Label;
class MeshRenderer;
class SpriteRenderer;

/// The kinds of note that are pooled, and judged, alike.
enum class NoteKind { Tap, Slide, HoldVert, HoldBound, Mine };
inline constexpr int kNoteKindCount = 5;

/// None for the notes that never reach the field.
std::optional<NoteKind> KindOf(NoteType type);

/// A pooled note object, and the chart note that it shows.
struct Note {
    /// It cannot be given another chart note yet.
    bool IsInUse() const { return bSpawned || zombieNote; }
    bool StartsChain() const { return next >= 0; }
    /// Seconds until it is due; negative once it is late.
    float TimeLeft() const;

    /// Takes it out of play. A `zombie` is still seen to travel on until its beat.
    void Take(bool zombie = false);

    /// It is a quiz answer whose text is still up.
    bool ShowsAnswer() const;
    void ClearAnswer() const;

    Ref<SpriteRenderer> srender;
    Ref<Label> answerText;  ///< Only on the taps of a quiz chart.

    int id = -1;  ///< Its place in the chart's notes, like `next` and `prev`.
    NoteType nt = NoteType::None;
    float fBeat = 0, fTime = 0;
    int iCol = 0;
    int next = -1, prev = -1;
    int isCorrect = -1;  ///< -1 for an ordinary note, 1 for a correct answer, 0 for a wrong one.

    bool bSpawned = false;  ///< In play.
    bool zombieNote = false;
    bool flaggedOK = false;  ///< Caught early: it is hit when its time comes.
    bool preplayedHitsound = false;
    Autoplay autoplayMode = Autoplay::NONE;
    /// For a mine: its time has come, and the fingers that were resting then have been looked at.
    bool crossed = false;
};

/// A pooled band, and the piece of a hold chain that it shows.
struct HoldBody {
    bool IsInUse() const { return data.bSpawned; }

    Ref<MeshRenderer> holdMeshRenderer;
    HoldFragment data;
};

}  // namespace vf
