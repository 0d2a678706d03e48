#include "platform/ui/desk_wording.h"

#include "platform/input/input_source.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {

void DeskWording::Describe(Schema<DeskWording>& s) {
    s.Field("touchKey", &DeskWording::touchKey);
    s.Field("deskKey", &DeskWording::deskKey);
}

void DeskWording::Show() {
    if (shown == InputSource::AtDesk()) return;
    shown = InputSource::AtDesk();
    Get<Label>()->SetKey(*shown ? deskKey : touchKey);
}

}  // namespace vf
