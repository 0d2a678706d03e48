/*
 * Stamps `order` on the renderers found below the object on waking; later ones keep their own.
 */
#include "minigame/stage/draw_layer.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"

namespace vf {

void DrawLayer::Describe(Schema<DrawLayer>& s) { s.Field("order", &DrawLayer::order); }

void DrawLayer::OnWake() {
    for (const auto& renderer : Owner().AllInChildren<Renderer>()) renderer->order = order;
}

}  // namespace vf
