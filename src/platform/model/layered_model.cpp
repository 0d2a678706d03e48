/*
 * Cuts each sprite that an expression can show into a grid once, at construction, and on each draw
 * sends the grid's points through the animator to place its vertices. Grids are kept by sprite
 * name, so layers with the same picture share one, and a change of expression finds its grids
 * ready.
 */
#include "platform/model/layered_model.h"

#include <algorithm>
#include <utility>

#include "platform/render/submit.h"

namespace vf {
namespace {

/// Canvas pixels: small enough for swaying hair to read as a curve.
constexpr float kCellSize = 32;

}  // namespace

// Rounds the cell count up, so cells are never larger than `kCellSize`: a 100 by 40 sprite gets 4
// by 2 cells of 25 by 20 pixels, with 5 by 3 points.
LayeredModel::Grid::Grid(Sprite picture) : sprite(std::move(picture)) {
    const Rect area = Rect::Around(sprite->size, sprite->pivot);
    const glm::uvec2 cells = glm::ceil(sprite->size / kCellSize);
    const uint32_t stride = cells.x + 1;
    for (uint32_t row = 0; row <= cells.y; ++row) {
        for (uint32_t column = 0; column <= cells.x; ++column) {
            const Vec2 fraction = Vec2(column, row) / Vec2(cells);
            positions.push_back(area.At(fraction));
            uvs.push_back(sprite->uv.At(fraction));
            // The last row and column of points only close the cells before them; a cell begun
            // there would index past the grid.
            if (row == cells.y || column == cells.x) continue;
            const uint32_t corner = row * stride + column, above = corner + stride;
            triangles.insert(triangles.end(), {corner, corner + 1, above + 1, above + 1, above, corner});
        }
    }
}

LayeredModel::LayeredModel(std::string_view name) : animator(ModelDefinition::Load(name)) {
    for (const auto& [expression, layers] : animator.Definition().expressions)
        for (const ModelLayer& layer : layers)
            for (const std::string& sprite : {layer.sprite, layer.blink, layer.talk})
                if (!sprite.empty()) grids.try_emplace(sprite, Sprite::Load(sprite));
    for (const auto& [spriteName, grid] : grids) grid.sprite.Preload();
}

Rect LayeredModel::Bounds() const { return Rect::Around(animator.Definition().size, {0.5f, 0}); }

bool LayeredModel::IsReady() const {
    return std::ranges::all_of(grids, [](const auto& entry) { return entry.second.sprite.IsReady(); });
}

void LayeredModel::DrawMesh(int mesh, DrawList& list, const Affine& toWorld) const {
    const PackedColor paint = list.Paint(kWhite.WithAlpha(opacity));
    // Must come before `grids.at`, which would throw for the empty name of a layer that shows
    // nothing.
    if (paint == 0 || !IsMeshShown(mesh)) return;
    const Grid& grid = grids.at(animator.SpriteOf(mesh));
    Vertex* vertices = list.AddMesh(*grid.sprite->texture, grid.positions.size(), grid.triangles);
    for (size_t i = 0; i < grid.positions.size(); ++i)
        vertices[i] = {toWorld * animator.Deform(mesh, grid.positions[i]), grid.uvs[i], paint};
}

void LayeredModel::DrawInto(RenderTexture& texture, std::span<const int> meshes) {
    // The list outlives the call, so the meshes of the last one have to go first.
    offscreen.Clear();
    for (const int mesh : meshes) DrawMesh(mesh, offscreen, {});
    Submit(offscreen, Pass::Onto(texture, Bounds()));
}

}  // namespace vf
