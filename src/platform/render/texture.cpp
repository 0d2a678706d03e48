/*
 * Holds GL textures together with the pixels that still wait to reach them. Writing to, swapping
 * or clearing a dynamic texture only changes memory; `Prepare` later sends the result to GL in
 * order. A render texture makes its storage and its framebuffer when each is first asked for. GL
 * objects are deleted only while the window is open.
 */
#include "platform/render/texture.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/render/window.h"

namespace vf {

Texture::~Texture() { Release(); }

Texture& Texture::White() {
    static DynamicTexture white(1, 1);
    // The static's initialiser fills the one pixel exactly once, however often this is called.
    [[maybe_unused]] static const bool filled = (white.Write(0, 0, 1, 1, std::vector<uint8_t>(4, 255)), true);
    return white;
}

// `bytes` is level 0 and `mipmaps[i]` is level i + 1. A second upload reuses the same GL name.
void Texture::Upload(const uint8_t* bytes, bool repeat, std::span<const Pixels> mipmaps) {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Set before the pictures arrive, so that the driver makes room for every level at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps.empty() ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // GL must be told the last level, or it treats a texture without the full chain as incomplete
    // when mipmaps are sampled. Two mipmaps give a maximum of 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mipmaps.size()));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    for (size_t level = 0; level < mipmaps.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, mipmaps[level].width,
                     mipmaps[level].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, mipmaps[level].bytes.data());
}

void Texture::Release() {
    if (name && Window::IsOpen()) glDeleteTextures(1, &name);
    // Zero makes the next `Upload` generate a new name.
    name = 0;
}

// Shared edges count as covered, so a patch covers another of the same place and size.
bool DynamicTexture::Patch::Covers(const Patch& other) const {
    return x <= other.x && y <= other.y && x + columns >= other.x + other.columns && y + rows >= other.y + other.rows;
}

// `rgba` holds four bytes a pixel without padding between rows, at least `columns * rows * 4` in
// all. They are copied, so the caller may reuse its buffer at once.
void DynamicTexture::Write(int x, int y, int columns, int rows, std::span<const uint8_t> rgba) {
    Patch patch{x, y, columns, rows, {rgba.begin(), rgba.begin() + columns * rows * 4}};
    // A video that plays where it is not drawn writes whole frames that nobody uploads.
    std::erase_if(patches, [&](const Patch& older) { return patch.Covers(older); });
    patches.push_back(std::move(patch));
}

void DynamicTexture::Swap(std::vector<uint8_t>& rgba) {
    if (rgba.size() < static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("The picture is smaller than its texture");
    // A whole picture that still waits is replaced unseen, and its bytes are the ones handed back.
    if (!patches.empty() && patches.back().Covers(Whole())) spare.swap(patches.back().rgba);
    patches.clear();
    patches.push_back(Whole());
    patches.back().rgba.swap(rgba);
    // The caller gets back an older buffer to fill next, which saves an allocation for each
    // picture. It may be empty, so its size must be set before use.
    rgba.swap(spare);
}

void DynamicTexture::Clear() {
    // Waiting patches are older than the clear and would otherwise show on top of it.
    patches.clear();
    cleared = true;
}

unsigned DynamicTexture::Prepare() {
    // The zeros go up before the patches, so what was written after `Clear` survives.
    if (cleared) Upload(std::vector<uint8_t>(width * height * 4).data());
    cleared = false;
    glBindTexture(GL_TEXTURE_2D, name);
    // In the order of writing, so that where patches overlap the later one wins.
    for (const Patch& patch : patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.columns, patch.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.rgba.data());
    // Keeps the buffer of a whole picture for `Swap` to hand back.
    if (!patches.empty() && patches.back().Covers(Whole())) spare = std::move(patches.back().rgba);
    patches.clear();
    return name;
}

size_t DynamicTexture::PendingBytes() const {
    size_t bytes = 0;
    for (const Patch& patch : patches) bytes += patch.rgba.size();
    return bytes;
}

// The colour texture is left to the base class's destructor.
RenderTexture::~RenderTexture() {
    if (!framebuffer || !Window::IsOpen()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

unsigned RenderTexture::Prepare() {
    // Starts transparent, so that sampling it before anything is drawn shows nothing.
    if (!name) Upload(std::vector<uint8_t>(width * height * 4).data());
    return name;
}

// The first call leaves the new framebuffer bound, so callers bind the one they want afterwards.
// The stencil is there for the shapes of masks.
unsigned RenderTexture::Framebuffer() {
    if (framebuffer) return framebuffer;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Prepare(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    return framebuffer;
}

Pixels RenderTexture::Read() {
    Pixels pixels{width, height, std::vector<uint8_t>(width * height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    // Drawing into a texture is flipped, so the first row read is the picture's top one.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

}  // namespace vf
