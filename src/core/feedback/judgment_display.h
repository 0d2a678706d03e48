#pragma once

#include "core/feedback/flash.h"
#include "core/state/play_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Label;
class SpriteRenderer;

/// Flashes the word of a judgment, with the combo unless it is a miss, and with a star behind the best ones.
class JudgmentDisplay final : public Component {
public:
    static void Describe(Schema<JudgmentDisplay>& s);

    void Display(Judgment shown);

private:
    void OnWake() override { Show(); }
    void OnUpdate() override;
    void Show();
    const Sprite& WordFor(Judgment shown) const;

    Ref<SpriteRenderer> judgment, star;
    Ref<Label> combo;
    Sprite ok, sRadiant, radiant, spark, miss;

    Flash flash{0.05f, 0.1f, 0.2f};
    bool showCombo = false, showStar = false;
};

}  // namespace vf
