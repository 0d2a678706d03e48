#pragma once

#include "platform/scene/component.h"

namespace vf {

class Renderer;

/// A loading spinner: turns its object, and makes the picture on it breathe.
class Spinny final : public Component {
public:
    static void Describe(Schema<Spinny>& s);

    float fadeRatio = 1;    ///< A factor on its alpha.
    bool trueTime = false;  ///< It turns on while the game's time is stopped.

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<Renderer> picture;
};

}  // namespace vf
