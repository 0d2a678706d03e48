/*
 * Copies a mesh into the draw list, moved to world space and tinted. Draw settles and checks the
 * indexes before it asks the list for room, so a mesh that does not fit adds nothing.
 */
#include "platform/render/mesh_renderer.h"

#include <stdexcept>

#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace vf {

void MeshRenderer::Describe(Schema<MeshRenderer>& s) {
    s.Base<Renderer>();
    s.Field("vertices", &MeshRenderer::vertices);
    s.Field("uvs", &MeshRenderer::uvs);
    s.Field("colors", &MeshRenderer::colors);
    s.Field("triangles", &MeshRenderer::triangles);
    s.Field("sprite", &MeshRenderer::sprite);
}

void MeshRenderer::Draw(DrawList& list) {
    indices.assign(triangles.begin(), triangles.end());
    // Four vertices without triangles give (0, 1, 2) and (0, 2, 3); fewer than three give none.
    for (uint32_t i = 2; triangles.empty() && i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    if (indices.empty()) return;
    // A negative index has become a huge one in the unsigned copy, so this one comparison catches
    // it too.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range("the triangles do not fit the vertices");

    const Rect uv = DrawList::UvOf(sprite);
    Vertex* out = list.AddMesh(DrawList::TextureOf(sprite), vertices.size(), indices);
    for (size_t i = 0; i < vertices.size(); ++i)
        out[i] = {Owner().ToWorld() * vertices[i], uv.At(i < uvs.size() ? uvs[i] : Vec2(0.5f)),
                  list.Paint(i < colors.size() ? colors[i] * color : color)};
}

}  // namespace vf
