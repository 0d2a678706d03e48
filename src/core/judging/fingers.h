#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/chart/chart.h"
#include "core/judging/press_clock.h"
#include "platform/input/input.h"

namespace vf {

/// The column whose band of the screen holds the world's `x`.
int ColumnAt(float x);

/// One finger slot, as the note field sees it.
struct Finger {
    bool IsOn(int aColumn) const { return present && inBottomArea && column == aColumn; }

    int id = 0;
    bool present = false;  ///< It has a touch in this frame, which may be the one that ends.
    bool began = false;    ///< In this frame.
    bool down = false;
    bool inBottomArea = false, beganInBottomArea = false;
    float x = 0;  ///< In the world, held within the field.
    int column = 0;
    /// Its last movement, in pixels towards the field's right and top, times the length of that frame.
    Vec2 delta{0};
    /// The song time at which it came down or made that movement: when the finger did, not when the game was told.
    float movedAt = 0;
    /// Seconds for which it still counts as having just touched each column.
    std::array<float, kColumnCount> columnTouchTimers{};
    std::optional<Vec2> position;  ///< In pixels; none until this scene has seen it.
};

/// Turns each frame's touches into the state of the finger slots and the columns.
class Fingers {
public:
    Fingers();

    /// Below `barLine`, in pixels, touches play notes. `toWorld` carries the mirroring of the view, if there is any.
    /// `clock` puts a movement on the song's clock, at `pitch`.
    void Track(std::span<const Touch> touches, const Affine& toWorld, float barLine, float seconds,
               const PressClock& clock, float pitch);
    /// Runs the recency timers down.
    void Age(float seconds);

    const std::array<Finger, Input::kMaxFingers>& All() const { return slots; }
    bool AnyOn(int column) const;

    std::array<bool, kColumnCount> touchColumnsHeld{};
    /// The finger that has come down on each column. It waits here through a pause, until the judging clears it.
    std::array<std::optional<int>, kColumnCount> touchColumnsPressed;
    /// Seconds from that finger coming down to the moment of this frame; infinite once it has waited through a frame.
    std::array<float, kColumnCount> pressLateness{};

private:
    void Begin(Finger& finger, float lateness);
    void Rest(Finger& finger);

    std::array<Finger, Input::kMaxFingers> slots;
};

}  // namespace vf
