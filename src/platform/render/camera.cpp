/*
 * Keeps a list of the enabled cameras, from which the main one is chosen, and works out the
 * transform from world to canvas.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

std::vector<Camera*> liveCameras;

}  // namespace

void Camera::Describe(Schema<Camera>& s) {
    s.Field("halfHeight", &Camera::halfHeight);
    s.Field("viewport", &Camera::viewport);
    s.Field("background", &Camera::background);
    s.Field("order", &Camera::order);
}

// Among equal orders, the camera enabled first wins.
Ref<Camera> Camera::Main() { return liveCameras.empty() ? nullptr : std::ranges::min(liveCameras, {}, &Camera::order); }

Affine Camera::ToScreen() const {
    // The view is twice `halfHeight` tall: 4.8 with a full-height viewport gives `kHeight` / 9.6
    // pixels per unit.
    const float pixelsPerUnit = viewport.Size().y * Screen::kHeight / (2 * halfHeight);
    // Applied right to left: world to camera space, then scaled and moved to the viewport's
    // centre.
    return Affine::From(viewport.Center() * Screen::kSize, 0, Vec2(pixelsPerUnit)) * Owner().ToWorld().Inverse();
}

void Camera::OnEnable() { liveCameras.push_back(this); }
void Camera::OnDisable() { std::erase(liveCameras, this); }

void ScreenEffect::Describe(Schema<ScreenEffect>& s) { s.Field("material", &ScreenEffect::material); }

}  // namespace vf
