#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace vf {

/// A band along a run of points, with mitred joints. A sprite lies along it: its width runs with the line.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& s);

    void Draw(DrawList& list) override;

    /// In the object's space, or the world's with `worldSpace`. Widths are in the same units.
    std::vector<Vec2> points;
    bool worldSpace = false, loop = false;
    float width = 0.05f;
    /// What the width and the colour change to along the line, if they do.
    std::optional<float> endWidth;
    std::optional<Color> endColor;

    Sprite sprite;
    /// For a repeating sprite: how often it fits along the line, and how far it has scrolled.
    float repeats = 1, scroll = 0;
};

}  // namespace vf
