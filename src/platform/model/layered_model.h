#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/model/model_animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace vf {

/// A model with its pictures, each layer a textured mesh (docs/models.md). Its own space is canvas pixels from its
/// bottom centre. Meshes are deformed as they are drawn, so a model that is only stepped costs next to nothing.
class LayeredModel {
public:
    /// Loads `models/<name>.yaml` and starts decoding its pictures. Throws when it or one of them is missing.
    explicit LayeredModel(std::string_view name);

    /// Expressions, the mouth, the look, and the `Step` that its holder calls each frame.
    ModelAnimator& Animator() { return animator; }
    const ModelAnimator& Animator() const { return animator; }

    Rect Bounds() const;
    /// Its pictures are decoded, so drawing will not stall.
    bool IsReady() const;

    /// Meshes count from the back to the front.
    int MeshCount() const { return animator.LayerCount(); }
    /// False for a joint, and for a layer that the present expression does not use.
    bool IsMeshShown(int mesh) const { return !animator.SpriteOf(mesh).empty(); }
    void DrawMesh(int mesh, DrawList& list, const Affine& toWorld) const;

    /// Clears `texture` and draws the model's bounds over the whole of it, now, with the meshes in the order given.
    void DrawInto(RenderTexture& texture, std::span<const int> meshes);

    /// Of each mesh, so layers show through each other. For an even fade, fade a texture that it was drawn into.
    float opacity = 1;

private:
    /// A sprite cut into a grid, at rest.
    struct Grid {
        explicit Grid(Sprite picture);

        Sprite sprite;
        std::vector<Vec2> positions, uvs;
        std::vector<uint32_t> triangles;
    };

    ModelAnimator animator;
    std::unordered_map<std::string, Grid> grids;
    DrawList offscreen;
};

}  // namespace vf
