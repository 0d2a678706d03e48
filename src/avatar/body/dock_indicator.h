#pragma once

#include "platform/render/line_renderer.h"

namespace vf {

/// A ring on the dock and a tether from it to the avatar, which show the way that the glide home will take.
class DockIndicator final : public Component {
public:
    static void Describe(Schema<DockIndicator>& s);

    void DrawCircle(float radius);
    /// `radius` is the circle's.
    void DrawLine(Vec2 avatar, float radius);

private:
    Ref<LineRenderer> dockCircle, dockLine;
};

}  // namespace vf
