#include "platform/input/desk_fingers.h"

#include <deque>

#include "platform/input/virtual_finger.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr Key kPlaceKeys[] = {Key::Z, Key::X, Key::C, Key::V};
constexpr struct {
    Key key;
    Vec2 direction;
} kFlicks[] = {{Key::Left, {-1, 0}},      {Key::Right, {1, 0}},     {Key::Up, {0, 1}},       {Key::Down, {0, -1}},
               {Key::LeftShift, {-1, 0}}, {Key::LeftShift, {1, 0}}, {Key::LeftShift, {0, 1}}};

Ref<DeskFingers> layout;
std::array<VirtualFinger, 4> resting;
/// The frame in which each one's key went down.
std::array<long, 4> pressedIn;
VirtualFinger second;
/// The fingers' offsets from their places, one for each coming frame.
std::deque<Vec2> offsets;

Vec2 NextOffset() {
    if (offsets.empty()) return Vec2(0);
    const Vec2 offset = offsets.front();
    offsets.pop_front();
    return offset;
}

bool IsCarrying(const VirtualFinger& finger) {
    return finger.IsDown() && layout && layout->isCarrying && layout->isCarrying(finger.Id());
}

/// Puts the finger of a key that was let go in the place of a later key's, which lifts.
void RollOn(size_t from) {
    for (size_t to = 0; to < resting.size(); ++to) {
        if (!Input::IsHeld(kPlaceKeys[to]) || IsCarrying(resting[to])) continue;
        if (!Input::WasPressed(kPlaceKeys[to]) && pressedIn[to] <= pressedIn[from]) continue;
        resting[to].Release();
        return std::swap(resting[from], resting[to]);
    }
}

}  // namespace

void DeskFingers::Describe(Schema<DeskFingers>& s) {
    s.Field("places", &DeskFingers::places);
    s.Field("secondFinger", &DeskFingers::secondFinger);
    s.Field("flickDistance", &DeskFingers::flickDistance);
}

void DeskFingers::OnEnable() { layout = this; }

void DeskFingers::OnDisable() {
    if (layout == this) layout = nullptr;
}

Vec2 DeskFingers::SecondFingerPlace() {
    return layout && layout->secondFinger ? *layout->secondFinger : Input::MousePosition();
}

void DeskFingers::Step() {
    // A space that is being typed is not a touch, and nor is one where the scene has no place for it: there it is a key
    // that the screen reads, and a touch where the mouse is would act a second time.
    if (Input::WasPressed(Key::Space) && Input::TypedText().empty() && layout && layout->secondFinger)
        second.Press(SecondFingerPlace(), Input::PressMoment(Key::Space));
    if (!Input::IsHeld(Key::Space)) second.Release();

    for (size_t i = 0; i < resting.size(); ++i) {
        if (Input::WasPressed(kPlaceKeys[i])) pressedIn[i] = Time::Frame();
        if (!Input::IsHeld(kPlaceKeys[i]) && IsCarrying(resting[i])) RollOn(i);
    }

    const Vec2 offset = NextOffset();
    for (size_t i = 0; i < resting.size(); ++i) {
        if (!layout || !Input::IsHeld(kPlaceKeys[i])) {
            resting[i].Release();
        } else if (resting[i].IsDown()) {
            resting[i].Move(layout->places[i] + offset * layout->flickDistance);
        } else if (Input::WasPressed(kPlaceKeys[i]) && Input::TypedText().empty()) {
            resting[i].Press(layout->places[i], Input::PressMoment(kPlaceKeys[i]));
        }
    }
    // A flick starts on the next frame, so that it also moves a finger that came down with it.
    for (const auto& flick : kFlicks)
        if (Input::WasPressed(flick.key)) offsets.push_back(flick.direction);
}

}  // namespace vf
