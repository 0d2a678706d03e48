#pragma once

#include <optional>

#include "platform/render/sprite_renderer.h"

namespace vf {

/// Where a partly filled image starts from.
enum class FillFrom { Left, Right, Bottom, Top };

inline EnumNames Describe(FillFrom) {
    return {{"left", FillFrom::Left}, {"right", FillFrom::Right}, {"bottom", FillFrom::Bottom}, {"top", FillFrom::Top}};
}

/// A sprite under a canvas, measured in canvas pixels; without a sprite, a plain rectangle. A sprite that has a border
/// stretches only between its edges.
class Image : public SpriteRenderer {
public:
    static void Describe(Schema<Image>& s);

    void Draw(DrawList& list) override;
    Rect Area() const override;

    /// Instead of the sprite's own.
    std::optional<Vec2> pivot;
    /// Fits the sprite inside `size` instead of stretching it.
    bool keepAspect = false;
    /// The share that is shown.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

private:
    void DrawSlices(DrawList& list, const Rect& visible) const;
};

}  // namespace vf
