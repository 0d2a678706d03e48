/*
 * Draws a model's meshes in depth order, either into a texture that a TransitionalRenderer shows
 * or straight into the frame's draw list. Each drawer owns a list of mesh indices, which it sorts
 * anew for each drawing by the controller's current mode. The controller must have loaded its
 * model before a drawer is made, since the constructors read its animator.
 */
#include "story/actors/layered_model_drawers.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "platform/base/numbers.h"
#include "platform/novel/stage/transitional_renderer.h"
#include "platform/render/screen.h"
#include "story/actors/layered_model_controller.h"

namespace vf {

LayeredModelDrawables::LayeredModelDrawables(const ModelAnimator& model) : meshes(model.LayerCount()) {
    // Holds each index from 0 up once. Sorting only permutes them, so no mesh is lost or doubled.
    std::iota(meshes.begin(), meshes.end(), 0);
    Sorted(model, ModelSorting::FarthestFirst);
}

std::span<const int> LayeredModelDrawables::Sorted(const ModelAnimator& model, ModelSorting sorting) {
    const bool farthestFirst = sorting == ModelSorting::FarthestFirst;
    std::ranges::sort(meshes, [&](int a, int b) {
        const float depthA = model.DepthOf(a), depthB = model.DepthOf(b);
        // The sort is not stable, so equal depths need this tie-break. Depths {1, 3, 1} give 1, 0,
        // 2 with the farthest first and 0, 2, 1 with the nearest first.
        if (depthA == depthB) return a < b;
        return farthestFirst ? depthA > depthB : depthA < depthB;
    });
    // A view of the member, whose order changes with the next call.
    return meshes;
}

LayeredModelDrawer::LayeredModelDrawer(Ref<LayeredModelController> controller)
    : controller(controller), drawables(controller->Model().Animator()) {}

void LayeredModelDrawer::DrawTo(TransitionalRenderer& renderer, int pixelsPerUnit) {
    LayeredModel& model = controller->Model();
    // At twice the screen's pixels per unit, bounds of 300 by 500 give a texture of 600 by 1000.
    const Vec2 size = model.Bounds().Size() * (static_cast<float>(pixelsPerUnit) / Screen::kPixelsPerUnit);
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);

    std::shared_ptr<RenderTexture>& texture = renderer.texture;
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = std::make_shared<RenderTexture>(width, height);
    renderer.area = model.Bounds();
    model.DrawInto(*texture, drawables.Sorted(model.Animator(), controller->sortingMode));
}

LayeredModelDirectDrawer::LayeredModelDirectDrawer(Ref<LayeredModelController> controller)
    : controller(controller), drawables(controller->Model().Animator()) {}

void LayeredModelDirectDrawer::Draw(DrawList& list) {
    // The list keeps the order in which meshes are added, so each lies nearer than those before it, hidden ones too.
    const LayeredModel& model = controller->Model();
    const Affine toWorld = controller->Owner().ToWorld();
    for (const int mesh : drawables.Sorted(model.Animator(), controller->sortingMode))
        model.DrawMesh(mesh, list, toWorld);
}

// Leaves TintColor alone, so its alpha is still there as the aim when the character returns.
void LayeredModelDirectDrawer::FadeToAsync(float opacity) { controller->Model().opacity = opacity; }

void LayeredModelDirectDrawer::BlurAsync(float intensity, float duration) {
    // Ends an earlier blur first, so that two tweens do not drive BlurIntensity at once.
    blurring.Complete();
    if (duration <= 0) {
        BlurIntensity = intensity;
        return;
    }
    blurring = Tween(this).Value(BlurIntensity, intensity, duration);
}

}  // namespace vf
