/*
 * Records each binding from both sides, by note and by finger, and times how long a lifted finger
 * may stay off its hold.
 */
#include "core/judging/hold_bindings.h"

namespace vf {

void HoldBindings::Bind(int finger, int note) {
    if (note >= 0) holdTouchId[note] = finger;
    slots[finger] = {note};
}

void HoldBindings::Break(int finger) {
    // The finger must be holding a note, since its slot's note is the index here.
    holdTouchId[slots[finger].note] = kBroken;
    slots[finger] = {};
}

void HoldBindings::HandOver(int from, int to) {
    const int note = slots[from].note;
    slots[from] = {};
    Bind(to, note);
}

bool HoldBindings::OutlastsGrace(int finger, bool down, float seconds, float limit) {
    float& timer = slots[finger].leniencyTimer;
    if (down || !IsHolding(finger)) {
        timer = 0;
        return false;
    }
    // Tested before adding: with a limit of 0.1 and frames of 0.04, the fourth call returns true.
    if (timer >= limit) return true;
    timer += seconds;
    return false;
}

std::optional<int> HoldBindings::LastLifted() const {
    std::optional<int> last;
    for (int finger = 0; finger < Input::kMaxFingers; ++finger)
        if (IsInGrace(finger) && (!last || slots[finger].leniencyTimer < slots[*last].leniencyTimer)) last = finger;
    return last;
}

}  // namespace vf
