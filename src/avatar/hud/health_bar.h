#pragma once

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

    Ref<MeshRenderer> health;
    Ref<Renderer> separator;
    SpanClock slide;
    /// Shares of the full bar.
    float from = 1, to = 1;
};

}  // namespace vf
