#include "platform/ui/scroll_view.h"

#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void ScrollView::Describe(Schema<ScrollView>& s) {
    s.Base<Control>();
    s.Field("content", &ScrollView::content);
    s.Field("horizontal", &ScrollView::horizontal);
    s.Field("length", &ScrollView::length);
    s.Field("padding", &ScrollView::padding);
    s.Property("offset", &ScrollView::Offset, &ScrollView::SetOffset);
}

float ScrollView::Range() const {
    if (horizontal) return std::max(0.f, length - Area().Size().x);
    float height = length;
    for (const Object* child : content->Children())
        if (length == 0 && child->IsActive()) height = std::max(height, padding - child->LocalPosition().y);
    return std::max(0.f, height - Area().Size().y);
}

void ScrollView::SetOffset(float value) {
    offset = std::clamp(value, 0.f, Range());
    const Vec2 place = content->LocalPosition();
    content->SetLocalPosition(horizontal ? Vec2(Area().min.x - offset, place.y) : Vec2(place.x, Area().max.y + offset));
}

void ScrollView::OnPress(Vec2 point) {
    finger = Along(point);
    velocity = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    const float moved = Along(point) - *std::exchange(finger, Along(point));
    SetOffset(offset + moved);
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, moved / Time::UnscaledDelta(), 0.5f);
}

void ScrollView::OnUpdate() {
    constexpr float kFriction = 4;  // the glide slows by a factor of e this many times a second
    if (finger) return;
    SetOffset(offset + velocity * Time::UnscaledDelta());
    velocity *= std::exp(-kFriction * Time::UnscaledDelta());
}

}  // namespace vf
