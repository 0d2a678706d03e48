#include "app/components.h"
#include "core/gates/spinny.h"
#include "core/gates/title_card.h"
#include "core/gates/transition_gates.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterCore() {
    Registry::Add<GameState>();
    Registry::Add<TransitionGates, TitleCard, Spinny>();
}

}  // namespace vf
