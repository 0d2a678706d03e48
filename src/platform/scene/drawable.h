#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A component that the render layer visits. Objects list these apart, so that drawing never searches.
class Drawable : public Component {
public:
    enum class Role { Renderer, Group, Mask, Canvas, Camera };

    explicit Drawable(Role role) : role(role) {}

    const Role role;
};

}  // namespace vf
