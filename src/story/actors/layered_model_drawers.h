#pragma once

#include <span>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace vf {

class LayeredModelController;
class ModelAnimator;
class TransitionalRenderer;
enum class ModelSorting;

/// A model's meshes in the order in which they are drawn, sorted again for each frame, since an expression may change
/// a layer's depth. Meshes of one depth keep the model's own order, from the back to the front.
class LayeredModelDrawables {
public:
    explicit LayeredModelDrawables(const ModelAnimator& model);

    std::span<const int> Sorted(const ModelAnimator& model, ModelSorting sorting);

private:
    std::vector<int> meshes;
};

/// Draws a model into a texture, so that it can be tinted, blurred and faded as one picture.
class LayeredModelDrawer {
public:
    explicit LayeredModelDrawer(Ref<LayeredModelController> controller);

    /// The texture has `pixelsPerUnit` texels to a world unit of the unscaled model, and is kept while its size fits.
    void DrawTo(TransitionalRenderer& renderer, int pixelsPerUnit);

private:
    Ref<LayeredModelController> controller;
    LayeredModelDrawables drawables;
};

/// Draws a model's meshes straight into the frame, which is cheaper. Its layers would show through each other in a
/// fade, so it appears and disappears at once; a tint and a blur are only remembered.
class LayeredModelDirectDrawer final : public Renderer {
public:
    explicit LayeredModelDirectDrawer(Ref<LayeredModelController> controller);

    void Draw(DrawList& list) override;

    void FadeToAsync(float opacity);
    void BlurAsync(float intensity, float duration);

    Color TintColor;
    float BlurIntensity = 0;

private:
    Ref<LayeredModelController> controller;
    LayeredModelDrawables drawables;
    TweenHandle blurring;
};

}  // namespace vf
