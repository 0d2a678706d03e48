#pragma once

#include <memory>

namespace vf {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C library's handle, which that library's function `Release` ends.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

}  // namespace vf
