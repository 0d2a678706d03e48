#pragma once

#include <vector>

#include "avatar/span_clock.h"
#include "platform/render/mesh_renderer.h"

namespace vf {

/// The avatar's life as a slanted bar, with a mark that jumps to where the bar is sliding.
class HealthBar final : public Component {
public:
    static void Describe(Schema<HealthBar>& s);

    void Slide(int previousLife, int life);
    /// Lights the mark, from 0 to 1.
    void Pulse(float brightness);

private:
    void OnUpdate() override;
    void Draw(float share);

    /// One change of life, drawn from the old value to the new.
    struct LifeSlide {
        SpanClock clock;
        /// Shares of the full bar.
        float from = 1, to = 1;
    };

    Ref<MeshRenderer> health;
    Ref<Renderer> separator;
    /// A newer slide does not stop an older one: each draws in every frame until it ends, in the order they started.
    std::vector<LifeSlide> slides;
};

}  // namespace vf
