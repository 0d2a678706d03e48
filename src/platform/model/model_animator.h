#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/model/model_definition.h"

namespace vf {

/// The motion of a model: which picture each layer shows now, and where each of its points has got to.
class ModelAnimator {
public:
    explicit ModelAnimator(ModelDefinition definition);

    const ModelDefinition& Definition() const { return definition; }
    int LayerCount() const { return static_cast<int>(layers.size()); }

    /// Pictures change at once and layers glide to their places. False, changing nothing, for an unknown expression.
    bool Trigger(std::string_view expression);
    /// From 0, shut, to 1.
    void SetMouthOpening(float opening) { mouthOpening = Clamp01(opening); }
    /// The look follows this over a few frames: -1 is fully to the left of the screen and 1 fully to the right.
    void SetLookTarget(float side) { lookTarget = std::clamp(side, -1.f, 1.f); }

    void Step(float seconds);

    /// Empty for a layer that shows nothing.
    const std::string& SpriteOf(int layer) const;
    /// As the present expression has it.
    float DepthOf(int layer) const { return layers[layer].depth; }
    /// Where a point of a layer's picture is now. Both are in canvas pixels from the model's bottom centre.
    Vec2 Deform(int layer, Vec2 point) const;

private:
    /// The part of a layer's placement that lags behind the expression.
    struct Placement {
        Vec2 at{0};
        float angle = 0;
        /// The above with the rocking and the look, about the pivot.
        Affine transform;
    };

    bool Talks(const ModelLayer& layer) const;
    float Wave(float period, float lag = 0) const;
    Vec2 Bend(const ModelLayer& layer, Vec2 point) const;

    ModelDefinition definition;
    std::vector<ModelLayer> layers;
    std::vector<Placement> placements;
    float time = 0;
    float mouthOpening = 0;
    float look = 0, lookTarget = 0;
};

}  // namespace vf
