#include "core/judging/touch_input.h"

#include "core/feedback/hold_trails.h"
#include "core/feedback/note_column.h"
#include "core/field/note_field.h"
#include "core/judging/note_judge.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/input/desk_fingers.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// These tap a column without being a finger, so they hold nothing and set off no mine.
constexpr Key kDeskKeys[kColumnCount] = {Key::A, Key::S, Key::D, Key::F};

}  // namespace

void TouchInput::Describe(Schema<TouchInput>& s) {
    s.Field("camera", &TouchInput::camera);
    s.Field("field", &TouchInput::field);
    s.Field("judge", &TouchInput::judge);
    s.Field("trails", &TouchInput::trails);
    s.Field("desk", &TouchInput::desk);
    s.Field("touchIDLeniencyLimit", &TouchInput::touchIDLeniencyLimit);
}

void TouchInput::OnWake() {
    desk->isCarrying = [this](int finger) { return judge->holds.IsHolding(finger); };
}

void TouchInput::Reset() {
    fingers = {};
    columnSlideCache = {};
    judge->holds = HoldBindings(GameState::CurrentChart->noteData.size());
    trails->Clear();
}

void TouchInput::UpdateInput() {
    fingers.Track(Input::Touches(), camera->ToScreen().Inverse(), GameState::BarLine(), Time::Delta());
    if (GameState::paused) return;
    KeepUpHolds();
    HandOverHold();
    if (GameState::gameover) return;

    windows = TimingWindows::InForce();
    SweepSlashNotes();
    for (int column = 0; column < kColumnCount; ++column) PlayColumn(column);
}

void TouchInput::KeepUpHolds() {
    HoldBindings& holds = judge->holds;
    for (const Finger& finger : fingers.All()) {
        if (holds.OutlastsGrace(finger.id, finger.down, Time::Delta(), touchIDLeniencyLimit)) LetGo(finger.id);
        const bool lineShown = holds.IsHolding(finger.id) && finger.down && finger.inBottomArea;
        trails->ShowLine(finger.id, lineShown ? std::optional(finger.x) : std::nullopt);
    }
    trails->Step(holds);
    fingers.Age(Time::Delta());
}

/// Only the hold that was let go last can be saved, by a finger that comes down anywhere below the bar.
void TouchInput::HandOverHold() {
    HoldBindings& holds = judge->holds;
    const std::optional<int> lifted = holds.LastLifted();
    if (!lifted) return;
    for (const Finger& finger : fingers.All())
        if (finger.id != *lifted && holds.IsInGrace(finger.id)) LetGo(finger.id);
    for (const Finger& finger : fingers.All()) {
        if (!finger.began || !finger.inBottomArea) continue;
        holds.HandOver(*lifted, finger.id);
        return trails->HandOver(*lifted, finger.id);
    }
}

void TouchInput::LetGo(int finger) {
    Log::Info("let go of something we should be holding!");
    judge->holds.Break(finger);
    trails->Break(finger);
}

void TouchInput::PlayColumn(int column) {
    field->Column(column).SetHeld(fingers.touchColumnsHeld[column]);
    if (Input::WasPressed(kDeskKeys[column]) || (fingers.touchColumnsPressed[column] && fingers.AnyOn(column)))
        JudgePress(column);

    const auto pass = [&](NoteKind kind, void (TouchInput::*examine)(Note&)) {
        for (Note& note : field->Notes(kind))
            if (note.bSpawned && note.iCol == column) (this->*examine)(note);
    };
    pass(NoteKind::Slide, &TouchInput::JudgeSlide);
    pass(NoteKind::HoldVert, &TouchInput::JudgeHoldPiece);
    pass(NoteKind::HoldBound, &TouchInput::JudgeHoldPiece);
    pass(NoteKind::Mine, &TouchInput::JudgeMine);
    fingers.touchColumnsPressed[column].reset();
}

}  // namespace vf
