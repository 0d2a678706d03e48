#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

/// Fades its object's `Group` in, with a small swell, whenever the object is shown.
class PopIn final : public Component {
public:
    static void Describe(Schema<PopIn>& s);

private:
    void OnEnable() override;
    void OnDisable() override { entrance.Complete(); }

    float seconds = 0.14f, fromScale = 0.94f;
    TweenHandle entrance;
};

}  // namespace vf
