#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/scene/component.h"

namespace vf {

/// Names the places, in canvas pixels, where keys act as fingers in this scene. Z, X, C and V rest on the four
/// `places`. The arrow keys flick those that are down, and left Shift flicks them left, right and up in turn. Space is
/// a finger at `secondFinger`.
class DeskFingers final : public Component {
public:
    static void Describe(Schema<DeskFingers>& s);

    /// Turns this frame's keys into fingers.
    static void Step();

    /// Where Space and the right mouse button touch: the scene's place for it, or else, for the button alone, where the
    /// mouse is.
    static Vec2 SecondFingerPlace();

    std::array<Vec2, 4> places{};
    std::optional<Vec2> secondFinger;
    /// How far a flick moves a finger in one frame.
    float flickDistance = 32;
    /// Whether the scene has given the finger of that id something to carry. When such a finger's key is let go while a
    /// later one is down, it moves there instead of lifting: rolling from key to key drags.
    std::function<bool(int)> isCarrying;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vf
