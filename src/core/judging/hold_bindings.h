#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/input.h"

namespace vf {

/// Which finger is bound to which hold. A finger is bound to the next piece of its chain, by that note's index.
class HoldBindings {
public:
    /// The finger of a hold that was let go. No touch has it, so the piece can no longer be caught.
    static constexpr int kBroken = 9999;

    explicit HoldBindings(size_t noteCount = 0) : holdTouchId(noteCount) {}

    /// None for a piece that any finger may catch.
    std::optional<int> FingerOf(int note) const { return holdTouchId[note]; }
    /// -1 for a finger that holds nothing.
    int NoteOf(int finger) const { return slots[finger].note; }
    bool IsHolding(int finger) const { return NoteOf(finger) >= 0; }

    /// With a `note` of -1 the finger's chain ends.
    void Bind(int finger, int note);
    void Break(int finger);
    void HandOver(int from, int to);

    /// Runs the grace time of a finger that has lifted from its hold. True once that is used up.
    bool OutlastsGrace(int finger, bool down, float seconds, float limit);
    bool IsInGrace(int finger) const { return slots[finger].leniencyTimer > 0; }
    /// Of the fingers in their grace time, the last to lift.
    std::optional<int> LastLifted() const;

private:
    struct Slot {
        int note = -1;
        float leniencyTimer = 0;
    };

    std::vector<std::optional<int>> holdTouchId;
    std::array<Slot, Input::kMaxFingers> slots;
};

}  // namespace vf
