#pragma once

#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace vf {

/// What the scene shows, in the order it is drawn. It needs no GL.
class DrawQueue {
public:
    struct Entry {
        Renderer* renderer;
        /// The canvas that draws it over the cameras, or null when it is in the world.
        const Canvas* overlay;
        int order;
        float depth, opacity;
        int clip;
    };

    void Collect();
    /// Replaces the list's contents with the entries' triangles.
    void Fill(DrawList& list, std::span<const Entry> entries) const;

    std::vector<Camera*> cameras;
    std::vector<Entry> world, overlays;

private:
    /// What an object inherits from those above it.
    struct Scope {
        const Canvas* canvas = nullptr;
        float opacity = 1;
        int clip = DrawList::kNoClip;
    };

    void Visit(const Object& object, Scope scope);
    void Add(Renderer& renderer, const Scope& scope);
    int AddClip(const Mask& mask, int outer);

    std::vector<DrawList::Clip> clips;
};

/// From the world to canvas pixels, for what lies under `canvas` (which may be null).
Affine ViewOf(const Canvas* canvas);
/// From an object's space to canvas pixels.
Affine ToScreen(const Object& object);

}  // namespace vf
