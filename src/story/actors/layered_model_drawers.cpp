#include "story/actors/layered_model_drawers.h"

#include <memory>

#include "platform/base/numbers.h"
#include "platform/novel/stage/transitional_renderer.h"
#include "platform/render/screen.h"
#include "story/actors/layered_model_controller.h"

namespace vf {

void LayeredModelDrawer::DrawTo(TransitionalRenderer& renderer, int pixelsPerUnit) const {
    LayeredModel& model = controller->Model();
    const Vec2 size = model.Bounds().Size() * (static_cast<float>(pixelsPerUnit) / Screen::kPixelsPerUnit);
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);

    std::shared_ptr<RenderTexture>& texture = renderer.texture;
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = std::make_shared<RenderTexture>(width, height);
    renderer.area = model.Bounds();
    model.DrawInto(*texture);
}

void LayeredModelDirectDrawer::Draw(DrawList& list) { controller->Model().Draw(list, controller->Owner().ToWorld()); }

void LayeredModelDirectDrawer::FadeToAsync(float opacity) { controller->Model().opacity = opacity; }

void LayeredModelDirectDrawer::BlurAsync(float intensity, float duration) {
    blurring.Complete();
    blurring = Tween(this).Value(BlurIntensity, intensity, duration);
}

}  // namespace vf
