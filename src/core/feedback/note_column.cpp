/*
 * Combines two sources of a press, a finger and a short timed press, into the held state of the
 * lane and the button. Changes to either go through `ShowHeld`, while judgments and bursts are
 * passed straight to their displays.
 */
#include "core/feedback/note_column.h"

#include "core/feedback/button_glows.h"
#include "core/feedback/judgment_display.h"
#include "core/feedback/lane_flash_fader.h"
#include "core/feedback/note_bursts.h"
#include "core/feedback/receptor_flash.h"
#include "core/field/field_layout.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kSelfPressSeconds = 0.12f;
constexpr float kPressedScale = 0.5f;

}  // namespace

void NoteColumn::Describe(Schema<NoteColumn>& s) {
    s.Field("hitPoint", &NoteColumn::hitPoint);
    s.Field("receptor", &NoteColumn::receptor);
    s.Field("judgmentDisplay", &NoteColumn::judgmentDisplay);
    s.Field("receptorFlash", &NoteColumn::receptorFlash);
    s.Field("bursts", &NoteColumn::bursts);
    s.Field("lane", &NoteColumn::lane);
    s.Field("button", &NoteColumn::button);
}

// The hit point is placed relative to the column: for a column at 3, a field `x` of 3.5 becomes
// 0.5.
void NoteColumn::PlaceReceptor(float x) { hitPoint->SetLocalPosition(Vec2(x - Owner().LocalPosition().x, 0)); }

void NoteColumn::SetHeld(bool held) {
    // Called with the state of each frame, so only the change to held starts a glow.
    if (held && !fingerHeld) button->Trigger();
    fingerHeld = held;
    ShowHeld();
}

void NoteColumn::PressByItself() {
    button->Trigger();
    // A repeated press restarts the time and does not add to it.
    selfHeldSeconds = kSelfPressSeconds;
    ShowHeld();
}

void NoteColumn::OnUpdate() {
    if (selfHeldSeconds <= 0) return;
    selfHeldSeconds -= Time::Delta();
    // Also runs in the update where the time runs out, which is what releases the lane and the
    // button.
    ShowHeld();
}

void NoteColumn::ShowHeld() {
    lane->held = button->held = fingerHeld || selfHeldSeconds > 0;
    // Only a real finger shrinks the receptor.
    receptor->SetLocalScale(FieldLayout::colScale * (fingerHeld ? kPressedScale : 1));
}

void NoteColumn::ShowJudgment(Judgment judgment) {
    judgmentDisplay->Display(judgment);
    if (judgment >= Judgment::SPARK) receptorFlash->Display(judgment);
}

// `NoteBursts` treats `HoldStart` as a flame that stays dark until it is moved, so the start of a
// hold borrows the burst of its end.
void NoteColumn::ShowBurst(NoteType type) { bursts->Display(type == NoteType::HoldStart ? NoteType::HoldEnd : type); }

}  // namespace vf
