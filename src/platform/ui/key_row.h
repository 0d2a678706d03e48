#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Lines its children up from left to right, centred on its object, and shrinks them together to fit `width`. A child
/// with an `Image` is a key cap, which widens to fit the name on it; a child with a `Label` is text. An `Image` of its
/// own is a plate behind them, which it widens to hold them. Lengths are canvas pixels.
class KeyRow final : public Component {
public:
    static void Describe(Schema<KeyRow>& s);

private:
    /// Texts follow the language, so the row is measured again in every frame.
    void OnLateUpdate() override;
    float WidthOf(Object& child) const;

    float gap = 6, padding = 9, width = 500;
};

}  // namespace vf
