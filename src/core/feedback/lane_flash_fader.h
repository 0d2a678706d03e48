#pragma once

#include "platform/scene/component.h"

namespace vf {

class SpriteRenderer;

/// The light in a lane: bright at a press, half as bright while the column is held, and gone within a beat.
class LaneFlashFader final : public Component {
public:
    static void Describe(Schema<LaneFlashFader>& s);

    bool held = false;

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> renderer;
    bool wasHeld = false;
    float age = 1;  ///< Beats along the fading curve, which ends at 1.
};

}  // namespace vf
