#pragma once

#include <exception>

#include "platform/scene/ref.h"

namespace vf {

void ReportFailure(const Entity* owner, const std::exception& error);

/// Runs a callback so that a failure inside it is logged, with its owner's path, and ends that callback only.
template <class F>
void Guarded(const Entity* owner, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFailure(owner, error);
    }
}

}  // namespace vf
