#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Endless decorative movement that a scene can give any object: a swing about where it started, and a steady spin.
class IdleMotion final : public Component {
public:
    static void Describe(Schema<IdleMotion>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Seconds for a whole swing, and how far into one it starts (0 to 1).
    float period = 2, phase = 0;
    // How far each swings either way: in the parent's units, in degrees, and as shares of the scale and the alpha.
    Vec2 move{0};
    float turn = 0, grow = 0, fade = 0;
    /// Degrees a second.
    float spin = 0;

    struct {
        Vec2 position, scale;
        float rotation, alpha;
    } rest{};
    float elapsed = 0;
};

}  // namespace vf
