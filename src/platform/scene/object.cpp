/*
 * Keeps the scene tree, its activity and its lazily computed transforms. A change of activity or
 * parent first walks the affected subtree, flipping flags and gathering components, and only then
 * refreshes those components by order, so callbacks see a settled tree. Transform setters only
 * mark the subtree as moved, and the next read of a world value places the object and its
 * ancestors. Destruction disables, notifies, detaches and retires the subtree, then hands its
 * memory to the world.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/reflect/schema.h"
#include "platform/scene/drawable.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace vf {

// `at` is the local position and has a setter; `position` is the world one and has only a getter.
// The setters of `at` and `scale` are lambdas because those methods are overloaded.
void Object::Describe(Schema<Object>& s) {
    s.Field("name", &Object::name);
    s.Field("tag", &Object::tag);
    s.Property("active", &Object::IsActive, &Object::SetActive);
    s.Property("visible", &Object::IsActiveInHierarchy);
    s.Property("at", &Object::LocalPosition, [](Object& object, Vec3 at) { object.SetLocalPosition(at); });
    s.Property("position", &Object::Position);
    s.Property("rotation", &Object::LocalRotation, &Object::SetLocalRotation);
    s.Property("scale", &Object::LocalScale, [](Object& object, Vec2 size) { object.SetLocalScale(size); });
    s.Property("childCount", [](Object& object) { return static_cast<int>(object.children.size()); });
    s.Operation("SetActive", &Object::SetActive);
}

Object& Object::Create(std::string name, Ref<Object> parent) {
    // Owned by the tree: `SetParent` lists it below its parent, or the root, whose destructor
    // deletes it.
    Object& object = *new Object;
    object.name = std::move(name);
    object.SetParent(parent);
    return object;
}

Object::~Object() {
    for (Object* child : children) delete child;
}

void Object::Destroy() {
    // Set first, so that a callback which calls `Destroy` again returns here and `SetActive(true)`
    // has no effect.
    if (std::exchange(destroyed, true)) return;
    SetActive(false);
    // These are references, because one `OnDestroy` may destroy another object. Clearing `awake`
    // gives each component at most one `OnDestroy`, and none if it never woke.
    for (const Ref<Component> component : AllInChildren<Component>())
        if (component && std::exchange(component->awake, false))
            Guarded(component.Get(), [&] { component->OnDestroy(); });
    Detach();
    // Comes after the callbacks, which can therefore still use references into this subtree.
    RetireTree();
    World::Bury(std::unique_ptr<Object>(this));
}

void Object::RetireTree() {
    // Marks descendants too, so a later `Destroy` on one does not bury memory that its parent
    // already owns.
    destroyed = true;
    Retire();
    for (const auto& component : components) component->Retire();
    for (Object* child : children) child->RetireTree();
}

void Object::DestroyChildren() {
    // Loops over a copy, since each `Destroy` erases the child from `children`.
    for (Object* child : std::vector(children)) child->Destroy();
}

void Object::KeepAcrossScenes() {
    SetParent({}, true);
    kept = true;
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool on) {
    active = on && !destroyed;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    Refresh(changed);
}

void Object::Refresh(std::vector<Component*>& changed) {
    // Stable, so components of equal order keep the tree order in which they were gathered.
    std::ranges::stable_sort(changed, {}, &Component::Order);
    for (Component* component : changed) component->Refresh();
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    // Needs a parent when `active` is set. If the result is unchanged, everything below is right
    // already: switching on an object under an inactive parent compares false with (true && false)
    // and stops here.
    if (activeInHierarchy == (active && parent->activeInHierarchy)) return;
    activeInHierarchy = !activeInHierarchy;
    for (const auto& component : components) {
        if (!activeInHierarchy) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : children) child->CollectActivityChanges(changed);
}

void Object::Detach() {
    // Leaves `parent` set, which `SetSiblingIndex` relies on to put the object back.
    if (parent) std::erase(parent->children, this);
}

void Object::SetParent(Ref<Object> newParent, bool keepWorld) {
    if (destroyed) return;  // its memory is about to go, so the tree must not take it back
    Object& target = newParent ? *newParent : World::Root();
    for (const Object* above = &target; above; above = above->parent)
        if (above == this) throw std::logic_error("an object cannot be put below itself");

    // Must run before `parent` changes, as the world values still come from the old one. At depth
    // 7, moving below a target at depth 5 gives a local z of 2.
    if (keepWorld) {
        position = {target.ToWorld().Inverse() * ToWorld().origin, Depth() - target.Depth()};
        rotation = Rotation() - target.Rotation();
        scale = Scale() / target.Scale();
    }
    Detach();
    parent = &target;
    target.children.push_back(this);
    // Marked before the activity refresh, so that components woken there read the new placing.
    MarkMoved();
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (destroyed) return;
    Detach();
    auto& siblings = parent->children;
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Indices out of range mean first or last.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = step == ".." ? parent : const_cast<Object*>(this);
    // An empty step stays on this object, so "" finds the object itself. Among children of the
    // same name the first wins.
    if (step != ".." && step != "." && !step.empty()) {
        const auto child = std::ranges::find(children, step, &Object::name);
        next = child == children.end() ? nullptr : *child;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Object& Object::Child(std::string_view path) const {
    const Ref<Object> child = Find(path);
    return child ? *child : throw std::logic_error(fmt::format("{} has no '{}'", Path(), path));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be set before `Refresh`, which may wake the component.
    added.owner = this;
    if (auto* drawable = dynamic_cast<Drawable*>(&added)) drawables.push_back(drawable);
    added.Refresh();
    return added;
}

// Setting what an object already has leaves its placing alone: many controllers set theirs every frame.
void Object::SetLocalPosition(Vec3 value) {
    if (value == position) return;
    position = value;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(Vec3(parent->ToWorld().Inverse() * Vec2(value), value.z - parent->Depth()));
}

void Object::SetLocalRotation(float degrees) {
    if (degrees == rotation) return;
    rotation = degrees;
    MarkMoved();
}

void Object::SetLocalScale(Vec2 value) {
    if (value == scale) return;
    scale = value;
    MarkMoved();
}

void Object::MarkMoved() {
    // Placing an object places its ancestors first, so everything below a moved object is marked already.
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

void Object::Place() const {
    if (parent) {
        // Asking the parent for `ToWorld` places it first, so its `depth` can be read directly on
        // the next line. The root has no parent and keeps its initial values.
        world = parent->ToWorld() * Affine::From(position, rotation, scale);
        depth = parent->depth + position.z;
    }
    moved = false;
}

}  // namespace vf
