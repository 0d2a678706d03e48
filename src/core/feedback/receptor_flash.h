#pragma once

#include "core/feedback/flash.h"
#include "core/state/play_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class SpriteRenderer;

/// Lights a receptor up in the colour of a hit's judgment.
class ReceptorFlash final : public Component {
public:
    static void Describe(Schema<ReceptorFlash>& s);

    void Display(Judgment shown);

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> judgment;
    Sprite sRadiant, radiant, spark;
    Flash flash{0.05f, 0.1f, 0.1f};
};

}  // namespace vf
