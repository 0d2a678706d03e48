/*
 * Turns a frame's touches into lasting finger slots and per-column flags that the judging reads.
 * Track clears what holds for one frame only, then updates the slot of each touch; Begin records a
 * press on a column, and Rest marks a column as held and renews its recency timer, which Age runs
 * down. Presses outlive the frame, so whoever judges them has to clear them.
 */
#include "core/judging/fingers.h"

#include <algorithm>
#include <limits>

#include "platform/base/numbers.h"

namespace vf {
namespace {

constexpr float kFieldHalfWidth = 2.7f;
constexpr float kTouchRecencyCooldown = 0.1f;

}  // namespace

int ColumnAt(float x) {
    // The left edge, -2.7, gives column 0. The right edge would give kColumnCount, one past the
    // end, so the clamp puts it in the last column.
    return std::clamp(FloorToInt((x + kFieldHalfWidth) * kColumnCount / (2 * kFieldHalfWidth)), 0, kColumnCount - 1);
}

Fingers::Fingers() {
    for (int id = 0; id < Input::kMaxFingers; ++id) slots[id].id = id;
}

void Fingers::Track(std::span<const Touch> touches, const Affine& toWorld, float barLine, float seconds,
                    const PressClock& clock, float pitch) {
    touchColumnsHeld = {};
    for (Finger& finger : slots) finger.present = finger.began = false;
    // This has to come before the touches are read: a press still waiting from an earlier frame
    // becomes infinitely late, while a new one below writes its own lateness.
    for (int column = 0; column < kColumnCount; ++column)
        if (touchColumnsPressed[column]) pressLateness[column] = std::numeric_limits<float>::infinity();

    const Vec2 sense(toWorld.x.x < 0 ? -1 : 1, 1);
    for (const Touch& touch : touches) {
        Finger& finger = slots[touch.id];
        finger.present = true;
        finger.inBottomArea = touch.position.y < barLine;
        finger.x = std::clamp((toWorld * touch.position).x, -kFieldHalfWidth, kFieldHalfWidth);
        finger.column = ColumnAt(finger.x);

        if (touch.phase == TouchPhase::Began) {
            Begin(finger, touch.lateness);
            finger.movedAt = clock.At(touch.lateness, pitch);
        }
        // A finger that moves and lifts within one frame, as a page often hands them over, flicks as it lifts.
        if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Ended && touch.delta != Vec2(0))) {
            // The slot still holds the previous position here, so it may be overwritten only
            // afterwards. Twelve pixels in a frame of 1/60 second give 0.2; a finger with no
            // earlier position gives zero.
            finger.delta = (touch.position - finger.position.value_or(touch.position)) * sense * seconds;
            finger.movedAt = clock.At(touch.lateness, pitch);
        }
        if (touch.phase != TouchPhase::Ended) Rest(finger);
        finger.position = touch.position;
        if (touch.IsOver()) finger.down = false;
    }
}

void Fingers::Begin(Finger& finger, float lateness) {
    finger.began = finger.down = true;
    finger.beganInBottomArea = finger.inBottomArea;
    finger.delta = Vec2(0);
    // A touch that begins above the bar line is down, but presses no column.
    if (!finger.inBottomArea) return;
    touchColumnsPressed[finger.column] = finger.id;
    pressLateness[finger.column] = lateness;
}

void Fingers::Rest(Finger& finger) {
    if (!finger.inBottomArea) return;
    touchColumnsHeld[finger.column] = true;
    finger.columnTouchTimers[finger.column] = kTouchRecencyCooldown;
}

void Fingers::Age(float seconds) {
    for (Finger& finger : slots)
        for (float& timer : finger.columnTouchTimers) timer = std::max(timer - seconds, 0.f);
}

bool Fingers::AnyOn(int column) const {
    return std::ranges::any_of(slots, [column](const Finger& finger) { return finger.IsOn(column); });
}

}  // namespace vf
