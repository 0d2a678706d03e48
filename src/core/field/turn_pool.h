#pragma once

#include <cstddef>
#include <vector>

namespace vf {

/// Objects that are handed out in turn. One that `IsInUse` is never taken over: the pool grows instead.
template <class T>
class TurnPool {
public:
    void Fill(size_t count, const auto& make) {
        items.clear();
        turn = 0;
        while (items.size() < count) items.push_back(make(items.size()));
    }

    /// It stays valid until the next call.
    T& Next(const auto& make) {
        for (size_t tried = 0; tried < items.size(); ++tried)
            if (T& item = items[turn++ % items.size()]; !item.IsInUse()) return item;
        return items.emplace_back(make(items.size()));
    }

    size_t size() const { return items.size(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

private:
    std::vector<T> items;
    size_t turn = 0;
};

}  // namespace vf
