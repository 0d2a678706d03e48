/*
 * Fits cameras and background images to the screen's shape, and scrolls a repeating picture. The
 * two scalers note the image's size at the start and always work from that, so their enlargement
 * does not build up from frame to frame.
 */
#include "menus/widgets/backgrounds.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kScreenAspect = Screen::kWidth / Screen::kHeight;

}  // namespace

void MatchHeight::Describe(Schema<MatchHeight>& s) { s.Field("sceneHeight", &MatchHeight::sceneHeight); }

void MatchHeight::OnUpdate() { Get<Camera>()->halfHeight = sceneHeight * kScreenAspect / 2; }

void BGScaler::Describe(Schema<BGScaler>& s) { s.Field("aspectRatio", &BGScaler::aspectRatio); }

void BGScaler::OnStart() { baseSize = Get<Image>()->Area().Size(); }

void BGScaler::OnUpdate() {
    constexpr float kBaseAspect = 3.f / 4;
    // Nothing is resized while the ratio matches, so a 3:4 screen keeps the original size. A 9:16
    // screen gives 0.75 / 0.5625, or 4/3 of it.
    if (aspectRatio == kScreenAspect) return;
    aspectRatio = kScreenAspect;
    Get<Image>()->size = baseSize * (kBaseAspect / aspectRatio);
}

void CreditsBGScaler::OnStart() { baseSize = Get<Image>()->Area().Size(); }

void CreditsBGScaler::OnUpdate() {
    // A 9:16 screen comes to 1. A 9:18 one comes to about 0.89, which enlarges the image 1.125
    // times. The margin below 1 keeps rounding from causing a resize.
    constexpr float kRelativeWidth = kScreenAspect * 16 / 9, kNarrowestFit = 0.99f;
    Get<Image>()->size = kRelativeWidth < kNarrowestFit ? baseSize / kRelativeWidth : baseSize;
}

void BGScroll::Describe(Schema<BGScroll>& s) { s.Field("scrollSpeed", &BGScroll::scrollSpeed); }

void BGScroll::OnUpdate() {
    const float height = Get<SpriteRenderer>()->Area().Size().y * Owner().LocalScale().y;
    Vec3 position = Owner().LocalPosition();
    position.y += scrollSpeed * Time::Delta();
    // Half the height is added, not a fixed position set, so any overshoot is kept. A picture 800
    // high that reaches -203 goes on from 197, where its like half looks the same.
    if (position.y < -height / 4) position.y += height / 2;
    Owner().SetLocalPosition(position);
}

}  // namespace vf
