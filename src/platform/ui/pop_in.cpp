#include "platform/ui/pop_in.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"

namespace vf {

void PopIn::Describe(Schema<PopIn>& s) {
    s.Field("seconds", &PopIn::seconds);
    s.Field("fromScale", &PopIn::fromScale);
}

void PopIn::OnEnable() {
    constexpr float kFirstAlpha = 0.2f;  // above 0, so that it takes touches from the start
    const Vec2 scale = Owner().LocalScale();
    Owner().SetLocalScale(scale * fromScale);
    Get<Group>()->alpha = kFirstAlpha;
    entrance = Tween(this).Scale(scale, seconds).With().Alpha(1, seconds).Unscaled();
}

}  // namespace vf
