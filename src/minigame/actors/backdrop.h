#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

/// Scenery that fades in and out as one, through the `Group` on its object, and is inactive while it is gone.
class Backdrop final : public Component {
public:
    static void Describe(Schema<Backdrop>& s);

    /// Each cancels whatever fade is running or pending.
    void FadeIn(float seconds, float delay = 0);
    void FadeOut(float seconds, float delay = 0);

private:
    float opacity = 1;
    TweenHandle fade;
};

}  // namespace vf
