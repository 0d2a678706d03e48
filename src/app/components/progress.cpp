#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "progress/time/time_manager.h"

namespace vf {

void RegisterProgress() { Registry::Add<TimeManager>(); }

}  // namespace vf
