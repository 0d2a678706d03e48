/*
 * Plays a draw list into the window or a render texture. `Submit` builds a short-lived
 * `Submission`, which works out the transform from world to clip space, prepares the textures,
 * streams the geometry and then goes through the batches in order. It remembers the current clip,
 * material and fade, and changes GL state only where a batch differs from the one before. A clip's
 * box becomes a scissor, its fade goes to the shader, and its shape is stamped into the stencil
 * buffer.
 */
#include "platform/render/submit.h"

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/render/shader.h"
#include "platform/render/window.h"

namespace vf {
namespace {

const std::string kSpriteShader = "sprite", kMaskShader = "mask";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT: GL's own convention

/// A vertex array with the buffers that a draw list streams into.
class Geometry {
public:
    Geometry() {
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers);
        Bind();
        // The vertex array remembers this binding but not the one of `GL_ARRAY_BUFFER`, so `Bind`
        // repeats only the latter.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        // Locations 0, 1 and 2 must match the shaders' vertex prelude. Colour bytes are
        // normalised, so 255 arrives as 1.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
        for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    }

    void Bind() const {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    }

    void Fill(const DrawList& list) const {
        Bind();
        const auto vertices = list.vertices.View();
        const auto indices = list.indices.View();
        // Each fill gives the buffers new storage, so draws already issued keep the contents they
        // were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STREAM_DRAW);
    }

private:
    GLuint array, buffers[2];
};

class Submission {
public:
    Submission(const DrawList& list, const Pass& pass)
        : list(list),
          pass(pass),
          size(pass.target ? Vec2(pass.target->Width(), pass.target->Height()) : Window::Size()) {
        // Textures keep their top row first, which is upside down to GL.
        if (pass.target) toGl = Affine::From({0, size.y}, 0, {1, -1});
        // Read from right to left: world to the pass's pixels, the flip for a texture, then pixels
        // to -1..1. On a target 540 wide, x = 270 becomes 270 * 2 / 540 - 1 = 0.
        toClip = Affine::From({-1, -1}, 0, 2.f / size) * toGl * pass.toPixels;
    }

    int Run() {
        // Preparing a texture binds it and may upload to it, so all of that comes before this pass's state is set.
        for (const auto& batch : list.batches) batch.texture->Prepare();
        for (const auto& clip : list.clips) DrawList::TextureOf(clip.shape).Prepare();
        Begin();
        Main().Fill(list);
        // A batch runs up to the first index of the next one, and the last up to the end of the
        // list.
        for (size_t i = 0; i < list.batches.size(); ++i)
            DrawBatch(list.batches[i],
                      i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.Size());
        return calls;
    }

private:
    // Created at the first pass, when a context exists, and shared by all later ones.
    static const Geometry& Main() {
        static const Geometry geometry;
        return geometry;
    }

    void Begin() {
        static unsigned drawn = 0;  // the framebuffer of the pass before
        const unsigned framebuffer = pass.target ? pass.target->Framebuffer() : 0;
        // The exchange stands first so that `drawn` is updated whether or not the window wants a
        // finish.
        if (framebuffer != std::exchange(drawn, framebuffer) && Window::FinishesEachTarget()) Window::Finish();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
        glEnable(GL_BLEND);
        // Colours are premultiplied: the source is added as it is, so a fragment with alpha 0 adds
        // pure light.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        // This has to precede the clear, which obeys the scissor and so touches only the pass's
        // area.
        ApplyClip(DrawList::kNoClip);
        if (const auto color = pass.clear) {
            // Premultiplied like everything drawn: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
            glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }

    void DrawBatch(const DrawList::Batch& batch, size_t endIndex) {
        // The clip goes first, because it may change the fade or draw a stamp, and either one
        // unbinds the shader.
        if (batch.clip != clip) ApplyClip(batch.clip);
        // A null material is a valid choice, the plain sprite shader, so `shaderBound` is needed
        // to tell it from nothing bound yet.
        if (batch.material != material || !shaderBound) {
            const std::string& name = batch.material ? batch.material->Shader() : kSpriteShader;
            Shader::Named(name, fade.Fades()).Use(batch.material, toClip, fade);
            material = batch.material;
            shaderBound = true;
        }
        Draw(*batch.texture, batch.firstIndex, endIndex);
    }

    void Draw(Texture& texture, size_t firstIndex, size_t endIndex) {
        glBindTexture(GL_TEXTURE_2D, texture.Prepare());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(endIndex - firstIndex), GL_UNSIGNED_INT,
                       Offset(firstIndex * sizeof(uint32_t)));
        ++calls;
    }

    void ApplyClip(int index) {
        clip = index;
        Rect area = pass.area;
        if (index != DrawList::kNoClip) area = area.Intersection(pass.toPixels.Bounds(list.clips[index].bounds));
        const Rect box = toGl.Bounds(area);
        const glm::ivec2 corner = glm::round(box.min);
        // The corners are rounded, not the size, so boxes that share an edge still meet. From 10.4
        // to 20.6 gives 10 to 21, an extent of 11, though the size is 10.2.
        const glm::ivec2 extent = glm::round(box.max) - glm::round(box.min);
        // Boxes that do not meet can leave a negative size, which `glScissor` rejects, keeping the
        // old box.
        const bool empty = !(area.Size().x > 0 && area.Size().y > 0);
        glScissor(corner.x, corner.y, empty ? 0 : extent.x, empty ? 0 : extent.y);

        const EdgeFade faded = index == DrawList::kNoClip ? EdgeFade{} : FadeOf(list.clips[index]);
        // The fade selects the program and fills its uniforms, so a change needs a new `Use` even
        // with the same material.
        if (faded != fade) shaderBound = false;
        fade = faded;

        // Drops the shape of the clip before. The stamp comes after the scissor, which confines
        // both its clear and its drawing.
        glDisable(GL_STENCIL_TEST);
        if (index != DrawList::kNoClip && list.clips[index].shape) StampShape(list.clips[index]);
    }

    /// The fade's box and the box within it that shows whole, both in GL's pixels, give its edges and lengths there.
    EdgeFade FadeOf(const DrawList::Clip& clip) const {
        if (clip.fade == Vec4(0)) return {};
        const Rect& box = clip.fadeBox;
        const Rect whole{box.min + Vec2(clip.fade.x, clip.fade.y), box.max - Vec2(clip.fade.z, clip.fade.w)};
        // Both boxes pass through the same flip, so on a texture the top fade lands on GL's lower
        // edge. A left fade of 20 units at 2 pixels a unit gives a length of 40.
        const Rect outer = toGl.Bounds(pass.toPixels.Bounds(box)), inner = toGl.Bounds(pass.toPixels.Bounds(whole));
        return {{outer.min, outer.max}, {inner.min - outer.min, outer.max - inner.max}};
    }

    void StampShape(const DrawList::Clip& mask) {
        // The stamp needs buffers of its own, as the main ones still hold the list being drawn.
        static const Geometry geometry;
        static DrawList stamp;
        stamp.Clear();
        stamp.AddSprite(mask.shape, mask.shapeToWorld, mask.shapeRect, kWhite);
        geometry.Fill(stamp);

        glEnable(GL_STENCIL_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        // Each fragment that the mask shader does not discard sets the stencil to 1; elsewhere the
        // cleared value stays.
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        Shader::Named(kMaskShader).Use(nullptr, toClip);
        Draw(*mask.shape->texture, 0, stamp.indices.Size());

        // From here on, only stamped pixels are drawn.
        glStencilFunc(GL_EQUAL, 1, 1);
        // The stamp left its own program and vertex array bound, so the shader must be used again
        // and the main geometry rebound.
        shaderBound = false;
        Main().Bind();
    }

    const DrawList& list;
    const Pass& pass;
    const Vec2 size;
    Affine toGl, toClip;
    const Material* material = nullptr;
    EdgeFade fade;
    bool shaderBound = false;
    int clip = DrawList::kNoClip, calls = 0;
};

}  // namespace

// A view of 2 x 1 units from (1, 1) on a 200 x 100 texture has a scale of 100, so the world's (2,
// 1.5) lands on pixel (100, 50).
Pass Pass::Onto(RenderTexture& texture, const Rect& view) {
    const Vec2 size(texture.Width(), texture.Height()), scale = size / view.Size();
    return {&texture, {{0, 0}, size}, Affine::From(-view.min * scale, 0, scale), kClear};
}

int Submit(const DrawList& list, const Pass& pass) {
    Window::RequireContext();
    return Submission(list, pass).Run();
}

}  // namespace vf
