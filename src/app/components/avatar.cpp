#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterAvatar() {}

}  // namespace vf
