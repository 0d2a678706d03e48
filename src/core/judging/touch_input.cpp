#include "core/judging/touch_input.h"

#include <algorithm>
#include <utility>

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
    pressClock.Clear();
    columnSlideCache = {};
    judge->holds = HoldBindings(GameState::CurrentChart->noteData.size());
    trails->Clear();
}

void TouchInput::UpdateInput() {
    // A frame that keeps time of its own (playtest's) has presses at its own moment, whatever the clock of them.
    pressClock.Frame(GameState::CurrentTime, Input::FrameMoment().value_or(Time::Real()));
    fingers.Track(Input::Touches(), camera->ToScreen().Inverse(), GameState::BarLine(), Time::Delta(), pressClock,
                  GameState::MusicRate);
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

/// A press is judged at the moment it came, and everything else that fingers do, as a state, at the frame's.
void TouchInput::PlayColumn(int column) {
    field->Column(column).SetHeld(fingers.touchColumnsHeld[column]);
    const bool keyed = Input::WasPressed(kDeskKeys[column]);
    const bool touched = fingers.touchColumnsPressed[column] && fingers.AnyOn(column);
    if (keyed || touched) {
        // Of a key and a finger in the same frame, the earlier presses the column.
        const float lateness =
            std::max(keyed ? Input::PressLateness(kDeskKeys[column]) : 0, touched ? fingers.pressLateness[column] : 0);
        JudgePress(column, pressClock.At(lateness, GameState::MusicRate));
    }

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
