#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace vf {

/// Memory for small things that come and go all through a song. What is freed is kept for the next, so that once it has
/// warmed up it leaves the heap alone. Safe on any thread, and until the process is gone.
inline std::pmr::memory_resource* RecycledMemory() {
    static auto* memory = new std::pmr::synchronized_pool_resource({.largest_required_pool_block = 1 << 14});
    return memory;
}

template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<>(RecycledMemory()), std::forward<Args>(args)...);
}

}  // namespace vf
