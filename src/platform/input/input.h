#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/codec.h"

namespace vf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger during one frame. Positions are canvas pixels from the bottom left, and can lie outside the canvas.
struct Touch {
    int id;
    TouchPhase phase;
    Vec2 position, delta;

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
    static const std::string& TypedText();
    /// Notches of the mouse wheel, up being positive, and where the mouse is.
    static float Wheel();
    static Vec2 MousePosition();

    // What devices and playtest feed in. It shows from the next frame on, and no press or release is ever skipped.
    static void Press(int id, Vec2 position);
    static void Move(int id, Vec2 position);
    static void Release(int id);
    static void SetKey(Key key, bool down);
    static void Type(std::string_view text);
    static void Scroll(float notches);
    static void SetMousePosition(Vec2 position);
    /// Lifts every key and cancels every finger.
    static void CancelAll();

    /// The lowest id that no finger has, or -1.
    static int FreeId();

    static void BeginFrame();
};

}  // namespace vf
