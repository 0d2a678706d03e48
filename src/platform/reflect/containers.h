/*
 * Gives optionals, pointers, vectors and maps one common shape: visit the elements, add one,
 * clear. `DescribeContainer` in schema.h wraps these static functions in a `Type`, so code that
 * knows only the `Type` can walk and fill any of them. Visitors get a key and an element by
 * address, and the key is null except in maps.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/reflect/type.h"

// How a `Type` walks and fills the standard containers. Included by schema.h.
namespace vf::reflect {

template <class T>
concept MapLike = requires {
    typename T::mapped_type;
};

// Left empty on purpose of the lookup: a type without `kKind` here is not a container to
// `MakeType`, which then expects it to have a `Describe`.
template <class T>
struct Container {};

template <class C, class E>
struct OptionalOf {
    using Element = E;
    static constexpr Type::Kind kKind = Type::Kind::Optional;

    static void Each(C& holder, const Type::Visitor& visit) {
        if (holder) visit(nullptr, const_cast<E*>(&*holder));
    }
    static void Clear(C& holder) { holder = C(); }
};

template <class E>
struct Container<std::optional<E>> : OptionalOf<std::optional<E>, E> {
    static void Add(std::optional<E>& holder, const Type::Visitor& fill) { fill(nullptr, &holder.emplace()); }
};

template <class Pointer, class E>
struct OwnerOf : OptionalOf<Pointer, E> {
    static void Add(Pointer& holder, const Type::Visitor& fill) {
        // The element is filled before it is handed over, so if `fill` throws, the holder keeps
        // what it had.
        auto element = std::make_unique<E>();
        fill(nullptr, element.get());
        holder = std::move(element);
    }
};

template <class E>
struct Container<std::unique_ptr<E>> : OwnerOf<std::unique_ptr<E>, std::remove_const_t<E>> {};
template <class E>
struct Container<std::shared_ptr<E>> : OwnerOf<std::shared_ptr<E>, std::remove_const_t<E>> {};

/// A plain pointer can be looked through and cleared, but has nowhere to keep a new element.
template <class E>
struct Container<E*> : OptionalOf<E*, std::remove_const_t<E>> {};

template <class E>
struct Container<std::vector<E>> {
    using Element = E;
    static constexpr Type::Kind kKind = Type::Kind::List;

    static void Each(std::vector<E>& list, const Type::Visitor& visit) {
        for (auto&& element : list) {
            if constexpr (std::same_as<E, bool>) {
                // `std::vector<bool>` packs its elements and has no `bool` to point at, so the
                // visitor works on a copy that is written back.
                bool unpacked = element;
                visit(nullptr, &unpacked);
                element = unpacked;
            } else {
                visit(nullptr, &element);
            }
        }
    }
    static void Add(std::vector<E>& list, const Type::Visitor& fill) {
        E element{};
        // Appended only once filled, so a `fill` that throws leaves the list unchanged.
        fill(nullptr, &element);
        list.push_back(std::move(element));
    }
    static void Clear(std::vector<E>& list) { list.clear(); }
};

template <MapLike C>
struct Container<C> {
    using Key = typename C::key_type;
    using Element = typename C::mapped_type;
    static constexpr Type::Kind kKind = Type::Kind::Map;

    static void Each(C& map, const Type::Visitor& visit) {
        // The key loses its const only to fit the visitor's signature. Visitors must not change
        // it, or the map could no longer find its entry.
        for (auto& [key, element] : map) visit(const_cast<Key*>(&key), &element);
    }
    static void Add(C& map, const Type::Visitor& fill) {
        Key key{};
        Element element{};
        fill(&key, &element);
        // A key that is already there gets its element replaced, so the last of two equal keys
        // wins.
        map[key] = std::move(element);
    }
    static void Clear(C& map) { map.clear(); }
};

}  // namespace vf::reflect
