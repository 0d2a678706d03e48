#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A component that the render layer visits. Objects list these apart, so that drawing never searches.
class Drawable : public Component {
public:
    enum class Role { Renderer, Group, Mask, Canvas, Camera, Control };

    explicit Drawable(Role role) : role(role) {}

    /// For a group or a control: how strongly its object and all below are drawn.
    virtual float Opacity() const { return 1; }

    const Role role;
};

}  // namespace vf
