/*
 * Gathers quads and meshes into shared vertex and index buffers, starting a new batch wherever the
 * texture, material or clip changes, so that neighbours agreeing on all three share one.
 */
#include "platform/render/draw_list.h"

namespace vf {

void DrawList::Use(Texture& texture) {
    if (!batches.empty()) {
        const Batch& last = batches.back();
        const bool sameMaterial =
            last.material == brush.material || (last.material && brush.material && *last.material == *brush.material);
        if (last.texture == &texture && last.clip == brush.clip && sameMaterial) return;
    }
    // The index count marks where the batch starts, so `Use` has to run before the caller grows
    // `indices`.
    batches.push_back({&texture, brush.material, brush.clip, indices.Size()});
}

Vertex* DrawList::AddQuads(Texture& texture, size_t count) {
    Use(texture);
    uint32_t* index = indices.Grow(count * 6);
    // Each quad is two triangles sharing a diagonal: with 4 vertices already stored, the next quad
    // gets 4 5 6 and 6 7 4.
    for (auto first = static_cast<uint32_t>(vertices.Size()), end = first + 4 * static_cast<uint32_t>(count);
         first < end; first += 4)
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) *index++ = first + corner;
    return vertices.Grow(count * 4);
}

Vertex* DrawList::AddMesh(Texture& texture, size_t vertexCount, std::span<const uint32_t> triangles) {
    Use(texture);
    // A mesh numbers its vertices from 0, so after 10 stored ones its index 2 becomes 12. The
    // count must be taken before `vertices` grows.
    const auto first = static_cast<uint32_t>(vertices.Size());
    std::ranges::transform(triangles, indices.Grow(triangles.size()),
                           [first](uint32_t index) { return first + index; });
    return vertices.Grow(vertexCount);
}

void DrawList::AddQuad(Texture& texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color) {
    const PackedColor paint = Paint(color);
    // Returning before `AddQuads` keeps a quad with no paint from starting a batch.
    if (paint == 0) return;
    const Vec2 corner = toWorld * rect.min, across = toWorld.x * rect.Size().x, up = toWorld.y * rect.Size().y;
    Vertex* quad = AddQuads(texture, 1);
    quad[0] = {corner, uv.min, paint};
    quad[1] = {corner + across, {uv.max.x, uv.min.y}, paint};
    quad[2] = {corner + across + up, uv.max, paint};
    quad[3] = {corner + up, {uv.min.x, uv.max.y}, paint};
}

void DrawList::Clear() {
    vertices.Clear();
    indices.Clear();
    batches.clear();
    clips.clear();
    brush = {};
}

}  // namespace vf
