#include "platform/ui/pointers.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/input/input.h"
#include "platform/render/draw_queue.h"
#include "platform/render/screen.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"

namespace vf {
namespace {

/// Pixels that a finger moves before a scroll view takes it from a control inside, and that it may stray from a
/// control.
constexpr float kSlop = 12;
constexpr float kWheelStep = 60;

struct Grip {
    Ref<Control> control;
    Vec2 start{0};
    /// False when the control only blocks this finger.
    bool pressed = false;
};

std::array<Grip, Input::kMaxFingers> grips;

bool Covers(const Object& object, const Rect& area, Vec2 pixel, float margin = 0) {
    const Affine toScreen = ToScreen(object);
    const Vec2 scale(glm::length(toScreen.x), glm::length(toScreen.y));
    if (scale.x == 0 || scale.y == 0) return false;
    return Rect{area.min - margin / scale, area.max + margin / scale}.Contains(toScreen.Inverse() * pixel);
}

struct Search {
    /// Overlays lie above the world, then the higher order wins, then the later in the tree.
    using Layer = std::pair<bool, int>;

    void Visit(const Object& object, Layer layer) {
        if (!object.IsActive()) return;
        if (const auto group = object.Get<Group>();
            group && group->IsLive() && (!group->touchable || group->alpha <= 0))
            return;
        if (const auto canvas = object.Get<Canvas>()) layer = {!canvas->inWorld, canvas->order};

        const auto control = object.Get<Control>();
        if (control && control->IsLive() && layer >= topLayer && Covers(object, control->Area(), pixel) &&
            control->IsSolidAt(control->FromScreen() * pixel))
            std::tie(top, topLayer) = std::pair(control, layer);

        if (const auto mask = object.Get<Mask>(); mask && mask->IsLive() && !Covers(object, mask->Area(), pixel))
            return;
        for (const Object* child : object.Children()) Visit(*child, layer);
    }

    Vec2 pixel;
    Ref<Control> top;
    Layer topLayer{false, INT_MIN};
};

void Press(Grip& grip, Ref<Control> control, Vec2 pixel) {
    const bool busy =
        std::ranges::any_of(grips, [&](const Grip& other) { return other.pressed && other.control == control; });
    grip = {control, pixel, control && control->interactable && !busy};
    if (grip.pressed) Guarded(control.Get(), [&] { control->OnPress(control->FromScreen() * pixel); });
}

void Release(Grip& grip, bool inside) {
    const Grip held = std::exchange(grip, {});
    if (held.pressed && held.control) Guarded(held.control.Get(), [&] { held.control->OnRelease(inside); });
}

void Lift(Grip& grip, bool inside) {
    const bool clicks = inside && grip.pressed && dynamic_cast<Button*>(grip.control.Get());
    Release(grip, inside);
    // What the click opens may cover the buttons that other fingers are on, so those let go.
    for (Grip& other : grips)
        if (clicks && dynamic_cast<Button*>(other.control.Get())) Release(other, false);
}

void Follow(Grip& grip, const Touch& touch) {
    if (!grip.control || !grip.control->IsLive() || touch.phase == TouchPhase::Canceled) return Release(grip, false);

    const Ref<Control> scroller = grip.control->Owner().GetInParents<ScrollView>();
    if (scroller && scroller != grip.control && glm::distance(touch.position, grip.start) > kSlop) {
        Release(grip, false);
        Press(grip, scroller, touch.position);
    }
    const Ref<Control> control = grip.control;
    if (grip.pressed && control)
        Guarded(control.Get(), [&] { control->OnDrag(control->FromScreen() * touch.position); });
    if (touch.IsOver())
        Lift(grip,
             control && control->interactable && Covers(control->Owner(), control->Area(), touch.position, kSlop));
}

bool IsReachable(const Control& control) {
    if (!control.IsLive() || !control.interactable) return false;
    const Vec2 middle = ToScreen(control.Owner()) * control.Area().Center();
    return Rect{{0, 0}, Screen::kSize}.Contains(middle) && Pointers::ControlAt(middle).Get() == &control;
}

/// A key clicks one button, the first in the tree that is bound to it and that a tap could reach. A popup covers the
/// screen's buttons, so its own take the key. Keys typed into a field are the field's.
void ClickByKeys() {
    if (TextField::AnyIsFocused()) return;
    for (int code = 0; code < static_cast<int>(Key::Count); ++code) {
        const Key key = static_cast<Key>(code);
        if (!Input::WasPressed(key)) continue;
        for (const Ref<Button>& button : World::Root().AllInChildren<Button>()) {
            if (std::ranges::find(button->keys, key) == button->keys.end() || !IsReachable(*button)) continue;
            Guarded(button.Get(), [&] {
                Control& control = *button;
                control.OnPress(control.Area().Center());
                control.OnRelease(true);
            });
            break;
        }
    }
}

}  // namespace

Ref<Control> Pointers::ControlAt(Vec2 pixel) {
    Search search{pixel};
    search.Visit(World::Root(), search.topLayer);
    return search.top;
}

std::vector<Vec2> Pointers::Targets() {
    std::vector<Vec2> targets;
    for (const Ref<Control>& control : World::Root().AllInChildren<Control>())
        if (IsReachable(*control)) targets.push_back(ToScreen(control->Owner()) * control->Area().Center());
    return targets;
}

void Pointers::Step() {
    for (const Touch& touch : Input::Touches()) {
        Grip& grip = grips[touch.id];
        touch.phase == TouchPhase::Began ? Press(grip, ControlAt(touch.position), touch.position) : Follow(grip, touch);
    }
    ClickByKeys();
    if (Input::Wheel() == 0) return;
    if (const Ref<Control> control = ControlAt(Input::MousePosition()))
        if (const auto scroller = control->Owner().GetInParents<ScrollView>())
            scroller->SetOffset(scroller->Offset() - Input::Wheel() * kWheelStep);
}

}  // namespace vf
