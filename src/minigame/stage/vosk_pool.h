#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace vf {

/// A fixed number of copies of a template, handed out in turn whatever state they are in.
template <class T>
class VoskPool {
public:
    static void Describe(Schema<VoskPool>& s) {
        s.Field("of", &VoskPool::item);
        s.Field("count", &VoskPool::count);
    }

    void Fill(Ref<Object> parent) {
        for (int i = 0; i < count; ++i) list.push_back(item.Instantiate(parent).template Get<T>());
    }

    T& GetOne() { return *list.at(iter++ % list.size()); }
    T& operator[](size_t index) const { return *list.at(index); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    Template item;
    int count = 0;
    std::vector<Ref<T>> list;
    size_t iter = 0;
};

}  // namespace vf
