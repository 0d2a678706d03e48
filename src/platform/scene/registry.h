#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/reflect/type.h"
#include "platform/scene/component.h"

namespace vf {

/// The components and static facades that scenes and scripts can name.
class Registry {
public:
    struct Entry {
        TypeGetter type = nullptr;
        /// Null for a facade or an abstract component.
        std::unique_ptr<Component> (*create)() = nullptr;
        /// The entity as this type, or null when it is of another. Null itself for a facade.
        void* (*cast)(Entity&) = nullptr;
        /// A component's `static void PreloadPictures()`, for pictures that it will surely draw soon but that its
        /// fields do not name. A scene that holds the component calls it on the game thread as the scene loads.
        void (*preload)() = nullptr;

        /// The instance on `object`, or null.
        void* On(Object& object) const;
        /// The scene's first instance, active ones being preferred, or null.
        void* First() const;
    };

    /// Needs "platform/scene/describe.h".
    template <class... Ts>
    static void Add() {
        (Insert(MakeEntry<Ts>()), ...);
    }

    /// Null for an unknown name. "Object" names the object itself.
    static const Entry* Find(std::string_view name);

private:
    template <class T>
    static Entry MakeEntry() {
        Entry entry{&TypeOf<T>};
        if constexpr (std::is_base_of_v<Entity, T>)
            entry.cast = [](Entity& entity) -> void* { return dynamic_cast<T*>(&entity); };
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>)
            entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (requires { T::PreloadPictures(); }) entry.preload = &T::PreloadPictures;
        return entry;
    }

    static void Insert(Entry entry);
};

}  // namespace vf
