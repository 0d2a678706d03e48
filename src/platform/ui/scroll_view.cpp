/*
 * Keeps one offset, clamped to how far the content exceeds the view, and moves the content and the
 * mask's fades by it. A press stops the glide and records the finger; drags then shift the offset
 * and build up a velocity. Once the finger is gone, each update carries the offset on while
 * friction wears the velocity down.
 */
#include "platform/ui/scroll_view.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void ScrollView::Describe(Schema<ScrollView>& s) {
    s.Base<Control>();
    s.Field("content", &ScrollView::content);
    s.Field("horizontal", &ScrollView::horizontal);
    s.Field("length", &ScrollView::length);
    s.Field("padding", &ScrollView::padding);
    s.Field("fade", &ScrollView::fade);
    s.Property("offset", &ScrollView::Offset, &ScrollView::SetOffset);
}

float ScrollView::Range() const {
    if (horizontal) return std::max(0.f, length - Area().Size().x);
    float height = length;
    // Children hang at negative y, so one at -300 with a padding of 40 makes the height 340.
    for (const Object* child : content->Children())
        if (length == 0 && child->IsActive()) height = std::max(height, padding - child->LocalPosition().y);
    return std::max(0.f, height - Area().Size().y);
}

void ScrollView::SetOffset(float value) {
    const float range = Range();
    offset = std::clamp(value, 0.f, range);
    const Vec2 place = content->LocalPosition();
    content->SetLocalPosition(horizontal ? Vec2(Area().min.x - offset, place.y) : Vec2(place.x, Area().max.y + offset));

    // Each fade grows in as the content begins to pass its edge.
    if (const Ref<Mask> mask = Owner().Get<Mask>()) {
        // With a fade of 30 and an offset of 10 in a range of 100, the start fades over 10 and the
        // end over 30.
        const float before = std::min(fade, offset), after = std::min(fade, range - offset);
        mask->fade = horizontal ? Vec4(before, 0, after, 0) : Vec4(0, after, 0, before);
    }
}

void ScrollView::OnPress(Vec2 point) {
    finger = Along(point);
    velocity = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    // Reads the finger's last position, so `OnPress` must have set it.
    const float moved = Along(point) - *std::exchange(finger, Along(point));
    SetOffset(offset + moved);
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, moved / Time::UnscaledDelta(), 0.5f);
}

void ScrollView::OnUpdate() {
    constexpr float kFriction = 4;  // the glide slows by a factor of e this many times a second
    if (finger) return;
    // Runs even without a glide, which clamps the offset again after the content or the view has
    // changed size.
    SetOffset(offset + velocity * Time::UnscaledDelta());
    velocity *= std::exp(-kFriction * Time::UnscaledDelta());
}

}  // namespace vf
