#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace vf {

/// Premultiplied RGBA, a byte each. Light that is added rather than laid over has an alpha of zero, so both kinds
/// share a batch.
using PackedColor = uint32_t;

inline PackedColor Pack(Color color, bool additive = false) {
    const float scale = Clamp01(color.a) * 255;
    // The product lies in [0, 255], where adding a half before the cast rounds to the nearest byte, halves up, at a
    // thirteenth of the cost of a library call; this runs for every vertex of every bullet.
    const auto byte = [scale](float channel) {
        return static_cast<uint32_t>(Clamp01(channel) * scale + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (additive ? 0 : byte(1) << 24);
}

struct Vertex {
    Vec2 position, uv;
    PackedColor color;
};

/// An array that grows without initialising, and keeps its memory from frame to frame.
template <class T>
class Buffer {
public:
    /// The new elements are valid until the next call.
    T* Grow(size_t count) {
        if (used + count > storage.size()) storage.resize((used + count) * 2);
        return storage.data() + std::exchange(used, used + count);
    }
    void Clear() { used = 0; }
    size_t Size() const { return used; }
    std::span<const T> View() const { return {storage.data(), used}; }

private:
    std::vector<T> storage;
    size_t used = 0;
};

/// Triangles in world space, in the order they are drawn. Neighbours with the same texture, material and clip form
/// one batch, which is one draw call. Textures and materials must outlive the list's submission.
class DrawList {
public:
    /// Drawing is confined to `bounds`, and to where `shape` (if any) is opaque. It fades out towards the edges of
    /// `fadeBox` over the lengths in `fade`: left, bottom, right, top, in world units.
    struct Clip {
        Rect bounds;
        Sprite shape;
        Affine shapeToWorld;
        Rect shapeRect;
        Rect fadeBox;
        Vec4 fade{0};
    };
    static constexpr int kNoClip = -1;

    struct Batch {
        Texture* texture;
        const Material* material;
        int clip;
        size_t firstIndex;
    };

    /// What the renderer being drawn stands under. The scene's drawing sets it; the default is neutral.
    struct Brush {
        /// Null for the plain shader.
        const Material* material = nullptr;
        float opacity = 1;
        bool additive = false;
        int clip = kNoClip;
    } brush;

    /// From the world to the target's pixels, for what must be sharp at any size.
    Affine toPixels{{100, 0}, {0, 100}};

    /// A colour under the brush.
    PackedColor Paint(Color color) const { return Pack(color.WithAlpha(color.a * brush.opacity), brush.additive); }

    /// Room for quads, to be filled in at once: bottom left, bottom right, top right, top left for each.
    Vertex* AddQuads(Texture& texture, size_t count);
    /// Room for the vertices of a mesh; `triangles` counts from its first vertex.
    Vertex* AddMesh(Texture& texture, size_t vertexCount, std::span<const uint32_t> triangles);

    void AddQuad(Texture& texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color);
    /// An empty sprite is a plain rectangle.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color) {
        AddQuad(TextureOf(sprite), toWorld, rect, UvOf(sprite), color);
    }

    static Texture& TextureOf(const Sprite& sprite) { return sprite ? *sprite->texture : Texture::White(); }
    static Rect UvOf(const Sprite& sprite) { return sprite ? sprite->uv : Rect{{0, 1}, {1, 0}}; }

    void Clear();

    Buffer<Vertex> vertices;
    Buffer<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Clip> clips;

private:
    void Use(Texture& texture);
};

}  // namespace vf
