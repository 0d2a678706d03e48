#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace vf {

class Component;
class Drawable;
template <class T>
class Schema;

/// A node of the scene tree: a name, a transform, components and children. x is to the right, y up, and a larger z
/// is further away. Objects turn about z only, in degrees counter-clockwise.
class Object final : public Entity {
public:
    static void Describe(Schema<Object>& s);

    /// A new, empty, active object; at the top of the scene when it has no parent.
    static Object& Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    /// Disables and destroys this and all below it. References read as null at once; the memory lasts the frame.
    void Destroy();
    /// Moves this to the top of the scene and spares it when another scene loads.
    void KeepAcrossScenes();

    std::string name, tag;
    std::string Path() const override;

    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Null at the top of the scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Copy the list before a loop that destroys, adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    /// Becomes the last child and keeps its local transform, or with `keepWorld` its place in the world.
    void SetParent(Ref<Object> newParent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void DestroyChildren();

    /// Follows a path of child names, "." and "..", such as "Popup/Close". Null when it leads nowhere.
    Ref<Object> Find(std::string_view path) const;
    /// As `Find`, but a missing object throws an error that names it.
    Object& Child(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<Drawable*>& Drawables() const { return drawables; }

    /// The first such component of this object, or of the descendant at `path`. Null when there is none.
    template <class T>
    Ref<T> Get(std::string_view path = {}) const {
        if (const Object* object = path.empty() ? this : Find(path).Get())
            for (const auto& component : object->components)
                if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }
    /// The nearest such component on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// Every such component on this object and below it, active or not, in tree order.
    template <class T>
    std::vector<Ref<T>> AllInChildren() const {
        std::vector<Ref<T>> found;
        ForEachComponent([&](auto& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        const auto all = AllInChildren<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    template <class F>
    void ForEachComponent(const F& visit) const {
        for (const auto& component : components) visit(*component);
        for (const Object* child : children) child->ForEachComponent(visit);
    }

    /// Adds a component, which wakes at once if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    // The setters that take a `Vec2` keep z.
    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }
    Vec3 Position() const { return {ToWorld().origin, Depth()}; }
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value) { SetLocalPosition(parent->ToWorld().Inverse() * value); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const { return parent ? parent->Rotation() + rotation : 0; }
    void SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
    /// The product of the scales from the top down.
    Vec2 Scale() const { return parent ? parent->Scale() * scale : scale; }

    /// From this object's space to the world's.
    const Affine& ToWorld() const {
        if (moved) Place();
        return world;
    }
    /// The world z, which no scale affects.
    float Depth() const {
        if (moved) Place();
        return depth;
    }

private:
    friend class World;
    friend class ObjectBuilder;

    Object() = default;
    void Place() const;
    void MarkMoved();
    void Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    static void Refresh(std::vector<Component*>& changed);
    void RetireTree();

    Object* parent = nullptr;
    std::vector<Object*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Drawable*> drawables;

    Vec3 position{0};
    Vec2 scale{1};
    float rotation = 0;
    mutable Affine world;
    mutable float depth = 0;
    mutable bool moved = true;

    bool active = true, activeInHierarchy = true, kept = false, destroyed = false;
};

}  // namespace vf
