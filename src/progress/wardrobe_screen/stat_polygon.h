#pragma once

#include <array>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

/// An outfit's four ranks as a shape, with HP to the left, ATK up, TEC to the right and SPC down. It draws with the
/// `MeshRenderer` and the `LineRenderer` of its object.
class StatPolygon final : public Component {
public:
    static void Describe(Schema<StatPolygon>& s);

    enum Side { kHP, kATK, kTEC, kSPC };
    /// Where a corner lies on its axis.
    float Corner(Side side) const { return side == kHP || side == kSPC ? -reach[side] : reach[side]; }

    /// Moves the corners there from wherever they are. `look` is a `LookIndex`.
    void UpdateQuadragon(const Outfit& outfit, int look, float duration);

private:
    void SetReach(Vec4 value);

    std::array<Color, 5> looks;
    float fillAlpha = 0.45f;

    Vec4 reach{15};  ///< Of the corners from the centre, clockwise from the left.
    TweenHandle quadRoutine;
};

}  // namespace vf
