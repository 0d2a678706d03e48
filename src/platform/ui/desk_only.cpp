/*
 * Switches the children on or off when the desk state differs from the last applied.
 */
#include "platform/ui/desk_only.h"

#include "platform/input/input_source.h"

namespace vf {

void DeskOnly::Show() {
    if (shown == InputSource::AtDesk()) return;
    shown = InputSource::AtDesk();
    for (Object* child : Owner().Children()) child->SetActive(*shown);
}

}  // namespace vf
