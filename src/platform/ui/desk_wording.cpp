/*
 * Gives the label its touch or desk wording, and again only when the input source or the words
 * change.
 */
#include "platform/ui/desk_wording.h"

#include <utility>

#include "platform/input/input_source.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {

void DeskWording::Describe(Schema<DeskWording>& s) {
    s.Field("touchKey", &DeskWording::touchKey);
    s.Field("deskKey", &DeskWording::deskKey);
}

void DeskWording::Word(LocalizedString touch, LocalizedString desk) {
    touchKey = std::move(touch);
    deskKey = std::move(desk);
    // Empty equals neither true nor false, so Show sets the new words even if the source is the
    // same.
    shown.reset();
    Show();
}

void DeskWording::Show() {
    if (shown == InputSource::AtDesk()) return;
    shown = InputSource::AtDesk();
    Get<Label>()->SetKey(*shown && deskKey ? deskKey : touchKey);
}

}  // namespace vf
