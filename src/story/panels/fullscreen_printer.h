#pragma once

#include "story/panels/revealing_panel.h"

namespace vf {

/// Prints a page over the whole screen, at the engine's own pace, with the indicator behind its last glyph.
class FullscreenPrinter final : public RevealingPanel {
public:
    static void Describe(Schema<FullscreenPrinter>& s);

private:
    Ref<Label> ChooseText() override;
    void PlaceIndicator(Object& indicator, Vec2 lastGlyph) const override;
};

}  // namespace vf
