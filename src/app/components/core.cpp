#include "app/components.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterCore() { Registry::Add<GameState>(); }

}  // namespace vf
