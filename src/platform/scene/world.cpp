/*
 * Keeps the tree of objects under one root and gives their components turns in a frame.
 * ScheduleStart queues a component; RunStarts starts it and enters it in the stepping lists, which
 * RunStep goes through. Destroyed objects stay in memory from Bury until FreeDestroyed, so a
 * callback may destroy even its own object.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <array>

#include "platform/scene/guard.h"

namespace vf {
namespace {

// The order is copied when the start is scheduled, and the reference may be null by the time the
// turn comes.
struct Turn {
    int order;
    Ref<Component> component;
};

std::vector<Turn> waitingToStart;
std::array<std::vector<Turn>, 3> stepping;
std::vector<std::unique_ptr<Object>> destroyed;

/// Searches `object` and all below it, but for the branch `searched`.
Ref<Object> Search(Object& object, std::string_view path, bool activeOnly, const Object* searched = nullptr) {
    if (&object == searched || (activeOnly && !object.IsActive())) return {};
    const std::string_view first = path.substr(0, path.find('/'));
    // For "A/B", `first` is "A" and Find gets "/B". If that leads nowhere, the search goes on
    // below, where another "A" may fit.
    if (object.name == first)
        if (const auto found = object.Find(path.substr(first.size()));
            found && (!activeOnly || found->IsActiveInHierarchy()))
            return found;
    for (Object* child : object.Children())
        if (const auto found = Search(*child, path, activeOnly, searched)) return found;
    return {};
}

}  // namespace

Object& World::Root() {
    static Object& root = *new Object;
    return root;
}

Ref<Object> World::Find(std::string_view path) {
    if (path.starts_with('/')) return Root().Find(path);
    const Ref<Object> active = Search(Root(), path, true);
    return active ? active : Search(Root(), path, false);
}

Ref<Object> ResolvePath(std::string_view path, Object* from) {
    if (!from || path.starts_with('/')) return World::Find(path);
    if (path.starts_with('.')) return from->Find(path);
    const Object* searched = nullptr;
    // From C in A/B/C this searches C, then B without C's branch, then A without B's.
    for (Object* scope = from; scope; searched = std::exchange(scope, scope->Find("..").Get()))
        if (const auto found = Search(*scope, path, false, searched)) return found;
    return {};
}

void World::ScheduleStart(Component& component) { waitingToStart.push_back({component.Order(), component}); }

void World::RunStarts() {
    while (!waitingToStart.empty()) {
        // Starts scheduled by OnStart form a new batch in this same call, after the current one
        // whatever their order.
        std::vector<Turn> batch = std::exchange(waitingToStart, {});
        std::ranges::stable_sort(batch, {}, &Turn::order);
        for (const Turn& turn : batch) {
            Component* component = turn.component.Get();
            // `started` is set before OnStart, so a component queued twice starts once; one that
            // is not live is dropped with the flag untouched.
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            // Goes in behind equal orders: a new 5 in 0, 5, 8 lands just before the 8.
            for (auto& list : stepping) list.insert(std::ranges::upper_bound(list, turn.order, {}, &Turn::order), turn);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void World::RunStep(Component::Step step, void (Component::*callback)()) {
    // Only starts add to the list, so it holds still during the callbacks.
    std::erase_if(stepping[step], [&](const Turn& turn) {
        Component* component = turn.component.Get();
        if (component && component->live) Guarded(component, [&] { (component->*callback)(); });
        // Read after the callback, so the component must still be in memory. One that is merely
        // not live keeps its place.
        return !component || !component->steps[step];
    });
}

void World::Bury(std::unique_ptr<Object> object) { destroyed.push_back(std::move(object)); }

void World::FreeDestroyed() { destroyed.clear(); }

void World::Broadcast(const auto& callback) {
    // An earlier callback may have destroyed a later component, hence the null test.
    for (const Ref<Component> component : Root().AllInChildren<Component>())
        if (component && component->awake && component->Owner().IsActiveInHierarchy())
            Guarded(component.Get(), [&] { callback(*component); });
}

void World::NotifyPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Clear(bool all) {
    // What an object makes as it goes belongs to the old scene too, so the list is read afresh each time.
    for (const std::vector<Object*>& tops = Root().Children();;) {
        const auto next = std::ranges::find_if(tops, [all](const Object* object) { return all || !object->kept; });
        if (next == tops.end()) return;
        (*next)->Destroy();
    }
}

}  // namespace vf
