#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/codec.h"

namespace vf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// When an event happened, in seconds of the steady clock (`Input::Now`). One that carries none is taken to have
/// happened at the moment of the frame that shows it.
using Moment = std::optional<double>;

/// A finger during one frame. Positions are canvas pixels from the bottom left, and can lie outside the canvas.
struct Touch {
    int id;
    TouchPhase phase;
    Vec2 position, delta;
    /// For a touch that begins, seconds from the finger coming down to the moment of this frame; for one that moves,
    /// or moves and ends, from the first of its movements that this frame takes in.
    float lateness = 0;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Keys by their place on the keyboard.
enum class Key { A, S, D, F, Z, X, C, V, Space, Return, Escape, Backspace, Left, Right, Up, Down, LeftShift, Count };

EnumNames Describe(Key);

/// The fingers and keys of the current frame.
class Input {
public:
    static constexpr int kMaxFingers = 16;

    /// Every finger that is down or has just lifted, by rising id.
    static std::span<const Touch> Touches();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    /// For a key pressed in this frame: when, and seconds from then to the moment of this frame.
    static Moment PressMoment(Key key);
    static float PressLateness(Key key);
    /// Real seconds by which presses have lately come frames later than the frame after them (`HandOverWatch`).
    static float HandOverDelay();
    static const std::string& TypedText();
    /// Notches of the mouse wheel, up being positive, and where the mouse is.
    static float Wheel();
    static Vec2 MousePosition();

    // What devices and playtest feed in. It shows from the next frame on, and no press or release is ever skipped. A
    // key that goes down, or the wheel, puts the player at a desk; a finger may be the mouse's, so it does not say.
    static void Press(int id, Vec2 position, Moment at = {});
    static void Move(int id, Vec2 position, Moment at = {});
    static void Release(int id);
    static void SetKey(Key key, bool down, Moment at = {});
    static void Type(std::string_view text);
    static void Scroll(float notches);
    static void SetMousePosition(Vec2 position);
    /// Lifts every key and cancels every finger.
    static void CancelAll();

    /// The lowest id that no finger has, or -1.
    static int FreeId();

    /// The steady clock of `Moment`.
    static double Now();
    /// When the current frame's clocks stand, or none for a frame that keeps time of its own.
    static Moment FrameMoment();

    /// `moment` is when the frame's clocks stand, or none for a frame that keeps time of its own.
    static void BeginFrame(Moment moment = {});

private:
    static void WatchHandOver();
};

}  // namespace vf
