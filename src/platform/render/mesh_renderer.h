#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

namespace vf {

/// Triangles in the object's space.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& s);

    void Draw(DrawList& list) override;

    std::vector<Vec2> vertices;
    /// For each vertex, where given: its place on the sprite, as fractions from the bottom left, and its tint.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three vertex indexes to a triangle. When empty the vertices are a fan around the first.
    std::vector<int> triangles;
    Sprite sprite;

private:
    std::vector<uint32_t> indices;  // reused from frame to frame
};

}  // namespace vf
