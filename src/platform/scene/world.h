#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/component.h"

namespace vf {

/// The objects that exist, and their components' turns in a frame.
class World {
public:
    /// The nameless parent of the scene's top objects.
    static Object& Root();

    /// The first object, in tree order, that the path's first name fits and the rest leads on from. Active objects
    /// are preferred. Null when there is none.
    static Ref<Object> Find(std::string_view path);

    /// The first such component on an active object. This walks the scene: keep the result.
    template <class T>
    static Ref<T> First() {
        for (const Ref<T>& component : Root().AllInChildren<T>())
            if (component->Owner().IsActiveInHierarchy()) return component;
        return {};
    }

    static void RunFixedUpdates() { RunStep(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    static void RunStarts();
    static void RunUpdates() { RunStep(Component::kUpdate, &Component::OnUpdate); }
    static void RunLateUpdates() { RunStep(Component::kLateUpdate, &Component::OnLateUpdate); }
    /// Frees the objects destroyed since the last call. No callback may be running.
    static void FreeDestroyed();

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Destroys the scene's objects, sparing the kept ones unless `all` is set.
    static void Clear(bool all);

private:
    friend class Component;
    friend class Object;

    static void ScheduleStart(Component& component);
    static void Bury(std::unique_ptr<Object> object);
    static void RunStep(Component::Step step, void (Component::*callback)());
    static void Broadcast(const auto& callback);
};

/// Looks for `path` as a scene file means it. "/A/B" starts at the top of the scene, and "./A" or "../A" at `from`.
/// Any other path starts at the nearest object with its first name: at or below `from`, else below its parent, and
/// so on outwards.
Ref<Object> ResolvePath(std::string_view path, Object* from);

}  // namespace vf
