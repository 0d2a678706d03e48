#pragma once

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace vf {

class LayeredModelController;
class TransitionalRenderer;

/// Draws a model into a texture, so that it can be tinted, blurred and faded as one picture.
class LayeredModelDrawer {
public:
    explicit LayeredModelDrawer(Ref<LayeredModelController> controller) : controller(controller) {}

    /// The texture has `pixelsPerUnit` texels to a world unit of the unscaled model, and is kept while its size fits.
    void DrawTo(TransitionalRenderer& renderer, int pixelsPerUnit) const;

private:
    Ref<LayeredModelController> controller;
};

/// Draws a model's meshes straight into the frame, which is cheaper. Its layers would show through each other in a
/// fade, so it appears and disappears at once; a tint and a blur are only remembered.
class LayeredModelDirectDrawer final : public Renderer {
public:
    explicit LayeredModelDirectDrawer(Ref<LayeredModelController> controller) : controller(controller) {}

    void Draw(DrawList& list) override;

    void FadeToAsync(float opacity);
    void BlurAsync(float intensity, float duration);

    Color TintColor;
    float BlurIntensity = 0;

private:
    Ref<LayeredModelController> controller;
    TweenHandle blurring;
};

}  // namespace vf
