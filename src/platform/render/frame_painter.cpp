/*
 * Paints a whole frame: it clears the target, draws the world once for each camera with that
 * camera's effects, and lays the overlays on top. Paint sets the target, the canvas area and the
 * call count that the other methods read, so it has to run first. One queue and one list serve all
 * passes, being refilled and submitted for each in turn. Screenshots and captures take the same
 * path into a texture of their own.
 */
#include "platform/render/frame_painter.h"

#include <array>

#include "platform/render/draw_queue.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/submit.h"
#include "platform/render/window.h"

namespace vf {
namespace {

class FramePainter {
public:
    int Paint(RenderTexture* destination) {
        Window::RequireContext();
        Sprite::UploadOnePreloaded();
        target = destination;
        const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Window::Size();
        canvas = Window::Letterbox(size);
        calls = 0;

        queue.Collect();
        list.Clear();
        // An empty list with a black background, over the full size and not just the canvas, so
        // that the bars around the canvas are covered even when there is no camera. It is not
        // counted as a call.
        Submit(list, {target, {{0, 0}, size}, {}, kBlack});
        for (const Camera* camera : queue.cameras) PaintCamera(*camera);
        PaintOverlays();
        return calls;
    }

private:
    /// From canvas pixels to those of a target in which the canvas covers `area`.
    static Affine Into(const Rect& area) { return Affine::From(area.min, 0, area.Size() / Screen::kSize); }

    void PaintEntries(std::span<const DrawQueue::Entry> entries, const Pass& pass) {
        // Has to be set before Fill, during which the renderers draw and may read it.
        list.toPixels = pass.toPixels;
        queue.Fill(list, entries);
        calls += Submit(list, pass);
    }

    // The world is stage 0 and each effect adds one. With two effects the world goes to scratch 0,
    // the first effect reads that and writes scratch 1, and the second reads that and writes the
    // target. With none, stage 0 is already the last.
    void PaintCamera(const Camera& camera) {
        std::vector<const Material*> effects;
        for (const auto& component : camera.Owner().Components())
            if (auto* effect = dynamic_cast<ScreenEffect*>(component.get());
                effect && effect->IsLive() && effect->IsVisible())
                effects.push_back(&effect->material);

        // Each effect reads the picture so far from one scratch texture and writes the other, or at last the target.
        const auto passFor = [&](size_t stage, const Affine& toScreen) {
            const bool last = stage == effects.size();
            // A scratch texture holds the canvas alone, so its area starts at zero; the letterbox
            // offset comes in only at the target.
            const Rect area = last ? canvas : Rect{{0, 0}, canvas.Size()};
            const Rect viewport{area.At(camera.viewport.min), area.At(camera.viewport.max)};
            return Pass{last ? target : &Scratch(stage), viewport, Into(area) * toScreen, camera.background};
        };
        PaintEntries(queue.world, passFor(0, camera.ToScreen()));
        for (size_t stage = 0; stage < effects.size(); ++stage) {
            // Fill, which clears the list for the other passes, is not used here, so the triangles
            // of the previous stage must be dropped by hand.
            list.Clear();
            list.brush.material = effects[stage];
            // The quad is given in canvas pixels already, hence the empty transform passed to
            // passFor.
            list.AddQuad(Scratch(stage), {}, {{0, 0}, Screen::kSize}, DrawList::UvOf({}), kWhite);
            calls += Submit(list, passFor(stage + 1, {}));
        }
    }

    void PaintOverlays() {
        // Each run of neighbours under one canvas is a pass, as each canvas has its own view. The
        // run holds at least `first` itself, so the loop moves on. Entries in the order A, B, A
        // make three passes, which keeps the drawing order.
        for (auto first = queue.overlays.begin(); first != queue.overlays.end();) {
            const auto end =
                std::find_if(first, queue.overlays.end(), [&](auto& e) { return e.overlay != first->overlay; });
            PaintEntries({first, end}, {target, canvas, Into(canvas) * ViewOf(first->overlay)});
            first = end;
        }
    }

    // Two textures are enough, since a stage reads only the one before it: stage 2 writes over
    // what stage 0 left.
    RenderTexture& Scratch(size_t stage) {
        auto& texture = scratch[stage % 2];
        // Compared in whole pixels, so that a canvas with a fractional size does not get a new
        // texture every frame.
        const glm::ivec2 size = canvas.Size();
        if (!texture || texture->Width() != size.x || texture->Height() != size.y)
            texture = std::make_unique<RenderTexture>(size.x, size.y);
        return *texture;
    }

    DrawQueue queue;
    DrawList list;
    std::array<std::unique_ptr<RenderTexture>, 2> scratch;
    RenderTexture* target = nullptr;
    Rect canvas;
    int calls = 0;
};

std::shared_ptr<RenderTexture> PaintTexture(glm::ivec2 size) {
    auto texture = std::make_shared<RenderTexture>(size.x, size.y);
    PaintFrame(texture.get());
    return texture;
}

}  // namespace

int PaintFrame(RenderTexture* target) {
    // One painter serves every caller and keeps its buffers between frames. Drawing code must not
    // call back into PaintFrame, which would refill the queue and list in use.
    static FramePainter painter;
    return painter.Paint(target);
}

Pixels TakeScreenshot() { return PaintTexture(Window::Size())->Read(); }

// The texture is only as large as the canvas, so the bars are left out, whereas TakeScreenshot
// takes the whole window.
Sprite Screen::Capture() { return {PaintTexture(Window::Letterbox(Window::Size()).Size()), kSize}; }

}  // namespace vf
