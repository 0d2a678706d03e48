#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/containers.h"

// The format has two kinds of sequence and two of map. A field chooses the less usual one by its type.
namespace vf::nrbf {

/// Stored as a bare array, where a `std::vector` is stored as a list object.
template <class E>
struct PlainArray : std::vector<E> {
    using std::vector<E>::vector;
    PlainArray(std::vector<E> elements) : std::vector<E>(std::move(elements)) {}
};

/// Stored as an untyped hash table of boxed numbers, where any other map is stored as a typed dictionary.
struct HashTable : OrderedMap<std::string, int> {
    using OrderedMap::OrderedMap;
};

}  // namespace vf::nrbf

namespace vf::reflect {

template <class E>
struct Container<nrbf::PlainArray<E>> : Container<std::vector<E>> {};

}  // namespace vf::reflect
