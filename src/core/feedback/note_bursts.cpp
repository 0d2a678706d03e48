/*
 * Plays looping sprite frames in two modes: a burst whose alpha follows `flash`, or a flame that
 * stays lit and slides along the bar. `Display` chooses the mode and the frames, `MoveToPos`
 * lights and aims a flame, and `Deactivate` ends either. An alpha of 0 marks it as idle, which
 * also stops animation and travel.
 */
#include "core/feedback/note_bursts.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kFps = 60;

}  // namespace

void NoteBursts::Describe(Schema<NoteBursts>& s) {
    s.Field("burstSprite", &NoteBursts::burstSprite);
    s.Field("tap", &NoteBursts::tap);
    s.Field("slide", &NoteBursts::slide);
    s.Field("hold", &NoteBursts::hold);
    s.Field("holdEnd", &NoteBursts::holdEnd);
    s.Field("held", &NoteBursts::held);
    s.Field("autoplay", &NoteBursts::autoplay);
    s.Operation("Display", &NoteBursts::Display);
    s.Operation("MoveToPos", &NoteBursts::MoveToPos);
    s.Operation("BreakHold", &NoteBursts::BreakHold);
    s.Operation("Deactivate", &NoteBursts::Deactivate);
}

const Frames& NoteBursts::FramesFor(NoteType type) const {
    switch (type) {
        case NoteType::HoldStart: return hold;
        case NoteType::HoldEnd: return holdEnd;
        case NoteType::SlideLeft:
        case NoteType::SlideRight: return slide;
        default: return tap;
    }
}

void NoteBursts::Display(NoteType type) {
    // Clears what was showing, so a flame stays dark until `MoveToPos`.
    Deactivate();
    held = type == NoteType::HoldStart;
    autoplay = false;
    animationTime = 0;
    spriteSheet = &FramesFor(type);
    burstSprite->sprite = spriteSheet->front();
    // Both slides share one set of frames, turned round for the left.
    Owner().SetLocalRotation(type == NoteType::SlideLeft ? 180 : 0);
    if (!held) flash.Begin();
}

void NoteBursts::MoveToPos(float x, float seconds) {
    holdStartPos = Owner().LocalPosition().x;
    holdEndPos = x;
    holdTime = seconds;
    currentHoldTime = 0;
    burstSprite->SetAlpha(1);
}

void NoteBursts::BreakHold() {
    // `Display` clears `held` here, so a second break does nothing.
    if (held) Display(NoteType::HoldEnd);
}

void NoteBursts::Deactivate() {
    held = false;
    // Without this, a running flash would set the alpha again at the next update.
    flash.End();
    burstSprite->SetAlpha(0);
}

void NoteBursts::OnUpdate() {
    if (flash.IsRunning()) {
        flash.Advance(Time::Delta());
        burstSprite->SetAlpha(flash.Alpha());
    }
    if (GameState::paused || burstSprite->color.a <= 0) return;
    // Loops at `kFps`: after 0.11 seconds the count is 6, which in a sheet of 4 frames is frame 2.
    burstSprite->sprite = (*spriteSheet)[static_cast<size_t>(animationTime * kFps) % spriteSheet->size()];
    animationTime += Time::Delta();
    // Zero until a first `MoveToPos`, which also keeps `Travel` from dividing by zero.
    if (holdTime > 0) Travel();
}

void NoteBursts::Travel() {
    // Tested before the step, so an autoplay flame is drawn at its target for one update before it
    // goes out. A finger's flame waits there.
    if (autoplay && currentHoldTime >= holdTime) Deactivate();
    currentHoldTime = std::min(currentHoldTime + Time::Delta(), holdTime);
    Owner().SetLocalPosition(Vec2(Lerp(holdStartPos, holdEndPos, currentHoldTime / holdTime), 0));
}

}  // namespace vf
