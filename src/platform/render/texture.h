#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace vf {

/// Premultiplied RGBA bytes, the top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;

    /// These throw when they fail.
    static Pixels FromPng(const std::string& path);
    void SavePng(const std::string& file) const;
    /// Half as wide and half as high, rounded down, each texel the mean of the two by two it covers.
    Pixels Halved() const;
};

/// An image on the GPU, with v = 0 at its top. Nothing reaches GL until it is first drawn, so textures can be made
/// without a window.
class Texture {
public:
    Texture(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Brings the GL texture up to date and returns its name. For the backend.
    virtual unsigned Prepare() = 0;

    /// One white texel.
    static Texture& White();

protected:
    Texture(int width, int height) : width(width), height(height) {}

    /// Makes or replaces the GL texture; `bytes` may be null. `mipmaps` are the levels below the first, each half
    /// the size of the one before.
    void Upload(const uint8_t* bytes, bool repeat = false, std::span<const Pixels> mipmaps = {});
    void Release();

    int width, height;
    unsigned name = 0;
};

/// A texture that the CPU writes: glyphs, video frames. It starts transparent. Only what was written since it was
/// last drawn stays on the CPU, and the last whole picture for `Swap`: a whole copy of the glyph atlas would hold
/// 16 MB for nothing.
class DynamicTexture final : public Texture {
public:
    DynamicTexture(int width, int height) : Texture(width, height) {}

    /// Replaces a rectangle, counted from the top left, with tightly packed premultiplied RGBA.
    void Write(int x, int y, int columns, int rows, std::span<const uint8_t> rgba);
    /// Replaces the whole texture without copying: `rgba`, in the same form and at least as large, takes the place
    /// of the texture's bytes, and receives them in exchange.
    void Swap(std::vector<uint8_t>& rgba);
    void Clear();

    unsigned Prepare() override;
    /// The bytes that wait for the next `Prepare`.
    size_t PendingBytes() const;

private:
    struct Patch {
        int x, y, columns, rows;
        std::vector<uint8_t> rgba;

        bool Covers(const Patch& other) const;
    };

    Patch Whole() const { return {0, 0, width, height, {}}; }

    std::vector<Patch> patches;
    /// The bytes of the last whole picture drawn, for `Swap` to hand back.
    std::vector<uint8_t> spare;
    bool cleared = true;
};

/// A texture to draw into: see `Submit` and `Screen::Capture`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    ~RenderTexture() override;

    unsigned Prepare() override;
    unsigned Framebuffer();
    Pixels Read();

private:
    unsigned framebuffer = 0, stencil = 0;
};

}  // namespace vf
