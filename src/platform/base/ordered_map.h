/*
 * Stores pairs in a deque in the order they were added and finds them by comparing keys from the
 * front. The const Find does the searching: the other look-ups go through it and differ only in
 * what they do when a key is absent. ValueOr returns a fallback, operator[] adds a default value,
 * and at throws.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace vf {

/// A map that keeps insertion order. Look-ups are linear, which suits the few hundred entries it is used for. Adding
/// an entry leaves references to the others valid.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    // The pairs are taken as they are. With {a, 1} and {a, 2} the size is 2 and look-ups of a give
    // 1, the first match.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    /// Null when the key is absent.
    const Mapped* Find(const auto& key) const {
        const auto entry = std::ranges::find_if(entries, [&](const value_type& e) { return e.first == key; });
        return entry == entries.end() ? nullptr : &entry->second;
    }
    // The cast is sound because this overload runs only on a map that is not const.
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    Mapped ValueOr(const auto& key, Mapped fallback) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }

    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        // Growing a deque at its end keeps references valid but not iterators, so do not add
        // entries while looping over the map.
        return found ? *found : entries.emplace_back(key, Mapped{}).second;
    }

    const Mapped& at(const auto& key) const {
        const Mapped* found = Find(key);
        return found ? *found : throw std::out_of_range("the key is not in the map");
    }
    Mapped& at(const auto& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    void erase(const auto& key) {
        // Later entries may move to close the gap, so references taken before may no longer be
        // valid.
        std::erase_if(entries, [&](const value_type& e) { return e.first == key; });
    }
    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::deque<value_type> entries;
};

}  // namespace vf
