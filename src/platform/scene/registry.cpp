/*
 * Maps type names to entries that can create, recognise and find instances.
 */
#include "platform/scene/registry.h"

#include <map>

#include "platform/scene/describe.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

std::map<std::string, Registry::Entry, std::less<>> entries;

}  // namespace

// A second type of the same name replaces the first.
void Registry::Insert(Entry entry) { entries[entry.type().name] = entry; }

const Registry::Entry* Registry::Find(std::string_view name) {
    static const Entry object = MakeEntry<Object>();
    if (name == "Object") return &object;
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

void* Registry::Entry::On(Object& object) const {
    if (!cast) return nullptr;
    // Components come before the object itself, which only matches when the entry's type is
    // `Object`.
    for (const auto& component : object.Components())
        if (void* instance = cast(*component)) return instance;
    return cast(object);
}

void* Registry::Entry::First() const {
    if (!cast) return nullptr;
    void *active = nullptr, *any = nullptr;
    World::Root().ForEachComponent([&](Component& component) {
        // The visit cannot stop early, so once an active instance is found the rest are skipped.
        // `any` keeps the first instance as a fallback.
        void* instance = active ? nullptr : cast(component);
        if (!any) any = instance;
        if (instance && component.Owner().IsActiveInHierarchy()) active = instance;
    });
    return active ? active : any;
}

}  // namespace vf
