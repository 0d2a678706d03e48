/*
 * Moves flames along the bar between the notes of a hold chain. `Launch` turns a hit into a trip,
 * which departs at once or waits in `waiting` until `Step` finds it due; `Depart` then picks a
 * flame and sends it off. A trip without a finger borrows a spare flame that puts itself out on
 * arrival, while a finger's flame lasts until its finger stops holding.
 */
#include "core/feedback/hold_trails.h"

#include "core/feedback/note_bursts.h"
#include "core/field/field_layout.h"
#include "core/field/note.h"
#include "core/judging/hold_bindings.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"

namespace vf {

void HoldTrails::Describe(Schema<HoldTrails>& s) {
    s.Field("receptorDisplay", &HoldTrails::receptorDisplay);
    s.Field("holdLinePrefab", &HoldTrails::holdLinePrefab);
    s.Field("holdLineField", &HoldTrails::holdLineField);
}

void HoldTrails::OnWake() {
    for (Ref<NoteBursts>& flame : mobileFlashes) flame = receptorDisplay.Instantiate(Owner()).Get<NoteBursts>();
    for (Ref<Renderer>& line : holdLines) line = holdLinePrefab.Instantiate(holdLineField).Get<Renderer>();
    waiting.reserve(Input::kMaxFingers);
}

void HoldTrails::Clear() {
    waiting.clear();
    for (const Ref<NoteBursts>& flame : mobileFlashes) flame->Deactivate();
}

void HoldTrails::Launch(const Note& note, const HoldBindings& holds) {
    const std::optional<int> finger = holds.FingerOf(note.next);
    // No finger at all is a different answer from a broken hold: it goes on and becomes an
    // autoplay trip.
    if (finger == HoldBindings::kBroken) return;

    const NoteDataItem& next = GameState::CurrentChart->noteData[note.next];
    Trip trip{.departure = note.fTime,
              .fromX = FieldLayout::ColumnX(note.iCol),
              .toX = FieldLayout::ColumnX(next.iCol),
              .seconds = next.fTime - note.fTime,
              .target = note.next,
              .finger = finger};
    if (trip.seconds <= 0) return;
    // The note was hit early, so its flame waits until the song reaches the note.
    if (note.fBeat > GameState::CurrentBeat) return waiting.push_back(trip);

    // A late hit joins the trip part-way: for notes at beats 4 and 6 and a hit at beat 4.5, the
    // flame starts a quarter of the way along. Its time is cut to match, so it still arrives with
    // the next note.
    trip.fromX = Lerp(trip.fromX, trip.toX, (GameState::CurrentBeat - note.fBeat) / (next.fBeat - note.fBeat));
    trip.seconds = next.fTime - GameState::CurrentTime;
    if (trip.seconds > 0) Depart(trip, holds);
}

void HoldTrails::Step(const HoldBindings& holds) {
    const auto isDue = [](const Trip& trip) { return GameState::CurrentTime >= trip.departure; };
    for (const Trip& trip : waiting)
        if (isDue(trip)) Depart(trip, holds);
    // Uses the same test as the loop above, so exactly the trips that departed are removed.
    std::erase_if(waiting, isDue);

    // Comes after the departures, so a flame just lit for a finger that has let go goes out in the
    // same step.
    for (int finger = 0; finger < Input::kMaxFingers; ++finger) {
        NoteBursts& flame = *mobileFlashes[finger];
        if (flame.held && !flame.autoplay && !holds.IsHolding(finger)) flame.Deactivate();
    }
}

void HoldTrails::Depart(const Trip& trip, const HoldBindings& holds) {
    NoteBursts* flame = nullptr;
    if (!trip.finger) {
        flame = SpareFlame();
    } else if (const auto finger = holds.FingerOf(trip.target); finger != HoldBindings::kBroken) {
        // The binding is asked again because the hold may have passed to another finger while the
        // trip waited.
        flame = mobileFlashes[*finger].Get();
    } else {
        Log::Info("falling back to hold ID cache");
        flame = mobileFlashes[*trip.finger].Get();
    }
    if (!flame) return;
    // The order matters: `MoveToPos` starts from the current position, and `Display` clears
    // `autoplay`, so the flag is set after it.
    flame->Owner().SetLocalPosition(Vec2(trip.fromX, 0));
    flame->Display(NoteType::HoldStart);
    flame->autoplay = !trip.finger;
    flame->MoveToPos(trip.toX, trip.seconds);
}

/// Fingers take the low slots, so the search starts at the top.
NoteBursts* HoldTrails::SpareFlame() const {
    for (int slot = Input::kMaxFingers - 1; slot >= 0; --slot)
        if (!mobileFlashes[slot]->held) return mobileFlashes[slot].Get();
    // With every flame held, the trip goes unshown.
    return nullptr;
}

void HoldTrails::Break(int finger) { mobileFlashes[finger]->BreakHold(); }

void HoldTrails::ShowLine(int finger, std::optional<float> x) {
    Renderer& line = *holdLines[finger];
    line.SetAlpha(x ? 1 : 0);
    if (x) line.Owner().SetLocalPosition(Vec2(*x, 0));
}

}  // namespace vf
