/*
 * Flattens the object tree into sorted lists that can be turned into triangles. Collect walks down
 * from the root, handing opacity, clip and canvas from parent to child, and sorts what it finds
 * into cameras, world and overlays. Fill then replays a run of entries into a DrawList, setting
 * the brush for each renderer before it draws. Entries hold plain pointers into the scene and
 * indexes into the clips of the same Collect, so they hold good only until the scene changes or
 * Collect runs again.
 */
#include "platform/render/draw_queue.h"

#include "platform/render/screen.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

// Lower orders come first, and within one order the greater depth, so entries with (order, depth)
// of (0, 5), (0, 2) and (1, 9) are drawn in that sequence.
void Sort(std::vector<DrawQueue::Entry>& entries) {
    const auto before = [](const DrawQueue::Entry& a, const DrawQueue::Entry& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    };
    // Stable, so that entries equal in both keep the order of the tree walk, in which a parent
    // comes before its children.
    if (!std::ranges::is_sorted(entries, before)) std::ranges::stable_sort(entries, before);
}

}  // namespace

void DrawQueue::Collect() {
    cameras.clear();
    world.clear();
    overlays.clear();
    clips.clear();
    Visit(World::Root(), {});
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    Sort(world);
    Sort(overlays);
}

// The drawables are gone through twice, so that a canvas or an opacity counts for renderers listed
// before it too. The scope is a copy: changes reach the children but not the siblings.
void DrawQueue::Visit(const Object& object, Scope scope) {
    using Role = Drawable::Role;
    const Mask* mask = nullptr;
    for (Drawable* drawable : object.Drawables()) {
        if (drawable->role == Role::Renderer || !drawable->IsLive()) continue;
        scope.opacity *= drawable->Opacity();
        if (drawable->role == Role::Mask) mask = static_cast<Mask*>(drawable);
        if (drawable->role == Role::Canvas) scope.canvas = static_cast<Canvas*>(drawable);
        if (drawable->role == Role::Camera) cameras.push_back(static_cast<Camera*>(drawable));
    }
    // Opacities multiply on the way down, so nothing below could show. The walk ends here for
    // cameras further down as well, though those on this object are already collected.
    if (scope.opacity <= 0) return;

    for (Drawable* drawable : object.Drawables())
        if (drawable->role == Role::Renderer && drawable->IsLive()) Add(*static_cast<Renderer*>(drawable), scope);
    // Comes after the object's own renderers were added, so a mask cuts its children and not its
    // neighbours on the same object.
    if (mask) scope.clip = AddClip(*mask, scope.clip);
    for (const Object* child : object.Children())
        if (child->IsActive()) Visit(*child, scope);
}

void DrawQueue::Add(Renderer& renderer, const Scope& scope) {
    if (renderer.color.a <= 0) return;
    const Canvas* canvas = scope.canvas;
    if (!canvas) {
        world.push_back({&renderer, nullptr, renderer.order, renderer.Owner().Depth(), scope.opacity, scope.clip});
    } else if (canvas->inWorld) {
        // Everything under a canvas takes the canvas's order and depth, not its own, so that it
        // sorts as one block and keeps its tree order inside.
        world.push_back({&renderer, nullptr, canvas->order, canvas->Owner().Depth(), scope.opacity, scope.clip});
    } else {
        overlays.push_back({&renderer, canvas, canvas->order, 0, scope.opacity, scope.clip});
    }
}

int DrawQueue::AddClip(const Mask& mask, int outer) {
    const Affine& toWorld = mask.Owner().ToWorld();
    const Rect box = toWorld.Bounds(mask.Area());
    const Vec2 scale(glm::length(toWorld.x), glm::length(toWorld.y));
    // The lengths are left, bottom, right, top, so the scale is applied as x, y, x, y: a fade of
    // (1, 1, 0, 0) at scale (2, 3) becomes (2, 3, 0, 0).
    const Vec4 fade = mask.fade * Vec4(scale, scale);
    DrawList::Clip clip{box, mask.sprite, toWorld, mask.Area(), box, fade};
    if (outer != DrawList::kNoClip) {
        // This refers into `clips`, so whatever is needed from it must be copied before the
        // push_back below, which may move the elements.
        const DrawList::Clip& around = clips[outer];
        const Rect bounds = box.Intersection(around.bounds);
        // A clip has room for one shape: the inner mask's sprite takes the place of the outer one,
        // unless there is no inner sprite or no overlap.
        if (bounds.Size().x <= 0 || bounds.Size().y <= 0 || !mask.sprite) clip = around;
        // Boxes that do not meet can give a max below the min; raising it leaves an empty area
        // instead of an inverted one.
        clip.bounds = {bounds.min, glm::max(bounds.min, bounds.max)};
        // Without a fade of its own, a mask within another keeps the outer one's.
        clip.fadeBox = fade != Vec4(0) ? box : around.fadeBox;
        clip.fade = fade != Vec4(0) ? fade : around.fade;
    }
    clips.push_back(std::move(clip));
    return static_cast<int>(clips.size()) - 1;
}

void DrawQueue::Fill(DrawList& list, std::span<const Entry> entries) const {
    list.Clear();
    // Copied whole, so that the clip indexes in the entries mean the same in the list.
    list.clips = clips;
    for (const Entry& entry : entries) {
        Renderer& renderer = *entry.renderer;
        // The pointer leads into the renderer itself, which therefore has to outlive the list's
        // submission.
        const Material* material = renderer.material.Shader().empty() ? nullptr : &renderer.material;
        list.brush = {material, entry.opacity, renderer.additive, entry.clip};
        Guarded(&renderer, [&] { renderer.Draw(list); });
    }
}

Affine ToScreen(const Object& object) { return ViewOf(object.GetInParents<Canvas>().Get()) * object.ToWorld(); }

Affine ViewOf(const Canvas* canvas) {
    const Ref<Camera> camera = Camera::Main();
    if ((!canvas || canvas->inWorld) && camera) return camera->ToScreen();
    // Without a camera to go by, the canvas's position, or the world's origin, lands in the middle
    // of the screen at a fixed scale.
    const Vec2 middle = canvas ? Vec2(canvas->Owner().Position()) : Vec2(0);
    return Affine::From(Screen::kSize / 2.f - middle * Screen::kPixelsPerUnit, 0, Vec2(Screen::kPixelsPerUnit));
}

}  // namespace vf
