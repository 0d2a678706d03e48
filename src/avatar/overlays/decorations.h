#pragma once

#include <array>
#include <optional>

#include "core/state/play_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

/// Makes the sprite renderer on its object show the difficulty in play.
class DifficultySprite final : public Component {
public:
    static void Describe(Schema<DifficultySprite>& s);

private:
    void OnStart() override;

    std::array<Sprite, kDifficultyCount> sprites;
};

/// Turns its object with the song, stops and jumps included, and can make it duck on every beat.
class Rotator final : public Component {
public:
    static void Describe(Schema<Rotator>& s);

private:
    void OnEnable() override { nextPulse.reset(); }
    void OnUpdate() override;

    /// Degrees a beat.
    float rotationSpeed = 90;
    bool shouldPulse = false;
    float maxScale = 1;
    std::optional<float> nextPulse;
};

}  // namespace vf
