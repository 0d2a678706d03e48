/*
 * Turns changes of a component's own flag or its object's activity into wake, enable and disable
 * callbacks, each guarded so that an exception does not reach the caller.
 */
#include "platform/scene/component.h"

#include "platform/reflect/type.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace vf {

std::string Component::Path() const { return owner->Path() + "/" + NameOf(typeid(*this)); }

void Component::SetEnabled(bool on) {
    enabled = on;
    if (awake) Refresh();
}

void Component::Refresh() {
    if (!awake && owner->IsActiveInHierarchy()) {
        awake = true;
        Guarded(this, [&] { OnWake(); });
    }
    if (live == (enabled && owner->IsActiveInHierarchy())) return;
    // Flipped before the callback, so that a `SetEnabled` made inside it compares with the new
    // state. `OnStart` is only scheduled here, and not again once `started` is set.
    live = !live;
    if (live && !started) World::ScheduleStart(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace vf
