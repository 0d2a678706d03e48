/*
 * Draws a texture that `refresh` renews, while tweens drive its fade and blur; a new tween first
 * ends the one before it.
 */
#include "platform/novel/stage/transitional_renderer.h"

#include "platform/render/draw_list.h"

namespace vf {

void TransitionalRenderer::Draw(DrawList& list) {
    // Must be set before the first Draw, since calling an empty std::function throws.
    refresh();
    if (texture) list.AddQuad(*texture, Owner().ToWorld(), area, DrawList::UvOf({}), color.WithAlpha(fade));
}

void TransitionalRenderer::FadeTo(float target, float seconds) {
    fading.Kill();
    fading = Tween(this).Value(fade, target, seconds);
}

void TransitionalRenderer::Blur(float intensity, float seconds) {
    blurring.Kill();
    blurring = Tween(this).Value(blur, intensity, seconds, [this](float value) { SetBlur(value); });
}

void TransitionalRenderer::SetBlur(float intensity) {
    blur = intensity;
    material = Material(blur > 0 ? "blur" : "");
    material.Set("_Intensity", blur);
}

}  // namespace vf
