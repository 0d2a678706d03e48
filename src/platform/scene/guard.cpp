/*
 * Logs a callback's exception, with the owner's path unless `owner` is null.
 */
#include "platform/scene/guard.h"

#include "platform/base/log.h"

namespace vf {

void ReportFailure(const Entity* owner, const std::exception& error) {
    Log::Error("Callback failed{}: {}", owner ? " in " + owner->Path() : "", error.what());
}

}  // namespace vf
