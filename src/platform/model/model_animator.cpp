#include "platform/model/model_animator.h"

#include <cmath>
#include <utility>

namespace vf {
namespace {

// Seconds at tempo 1. The periods share no small multiple, so that the idle motion does not visibly repeat.
constexpr float kBreathPeriod = 3.4f;
constexpr float kRockPeriod = 5.9f;
constexpr float kSwayPeriod = 4.3f;
constexpr float kBlinkPeriod = 3.9f;
constexpr float kBlinkLength = 0.12f;

/// Per second: how fast layers and the look close in on their targets.
constexpr float kGlideRate = 9;

// Canvas pixels from a layer's pivot.
constexpr float kSwayReach = 100;
constexpr float kBreathReach = 250;
constexpr float kTurnReach = 110;

/// Radians by which the wave is late at each `kSwayReach` from the pivot, so that it runs out to the tips.
constexpr float kSwayLag = 0.6f;

constexpr float kLeastOpening = 0.08f;
/// The height of a barely open mouth's picture, as a fraction of a wide open one's.
constexpr float kFlattestMouth = 0.3f;

}  // namespace

ModelAnimator::ModelAnimator(ModelDefinition loaded)
    : definition(std::move(loaded)), layers(definition.expressions.begin()->second) {
    for (const ModelLayer& layer : layers) placements.push_back({layer.at, layer.angle, {}});
    Step(0);
}

bool ModelAnimator::Trigger(std::string_view expression) {
    const std::vector<ModelLayer>* found = definition.expressions.Find(expression);
    if (found) layers = *found;
    return found != nullptr;
}

void ModelAnimator::Step(float seconds) {
    time += seconds * definition.tempo;
    const float glide = 1 - std::exp(-kGlideRate * seconds);
    look = Lerp(look, lookTarget, glide);
    for (size_t i = 0; i < layers.size(); ++i) {
        const ModelLayer& layer = layers[i];
        Placement& placement = placements[i];
        placement.at = Lerp(placement.at, layer.at, glide);
        placement.angle = Lerp(placement.angle, layer.angle, glide);

        const Vec2 position = layer.pivot + placement.at + Vec2(layer.look * look, 0);
        const float angle = placement.angle + layer.rock * Wave(kRockPeriod) + layer.lookAngle * look;
        placement.transform = Affine::From(position, angle, Vec2(1));
    }
}

const std::string& ModelAnimator::SpriteOf(int index) const {
    const ModelLayer& layer = layers[index];
    const bool blinking = Repeat(time, kBlinkPeriod) > kBlinkPeriod - kBlinkLength;
    if (blinking && !layer.blink.empty()) return layer.blink;
    return Talks(layer) ? layer.talk : layer.sprite;
}

Vec2 ModelAnimator::Deform(int layer, Vec2 point) const {
    for (int i = layer; i >= 0; i = layers[i].parentIndex)
        point = placements[i].transform * Bend(layers[i], point - layers[i].pivot);
    return point;
}

bool ModelAnimator::Talks(const ModelLayer& layer) const { return mouthOpening > kLeastOpening && !layer.talk.empty(); }

float ModelAnimator::Wave(float period, float lag) const { return std::sin(2 * kPi * time / period - lag); }

/// A layer's own deformation, of a point measured from its pivot.
Vec2 ModelAnimator::Bend(const ModelLayer& layer, Vec2 point) const {
    if (Talks(layer)) point.y *= Lerp(kFlattestMouth, 1.f, mouthOpening);
    if (layer.sway != 0) {
        const float reach = glm::length(point) / kSwayReach;
        point.x += layer.sway * reach * reach * Wave(kSwayPeriod, reach * kSwayLag);
    }
    if (layer.breath != 0) point.y += layer.breath * Clamp01(point.y / kBreathReach) * (Wave(kBreathPeriod) + 1) / 2;
    const float across = point.x / kTurnReach;
    point.x += layer.turn * look * std::max(0.f, 1 - across * across);
    return point;
}

}  // namespace vf
