/*
 * Passes a click on to the folder select and shows whether this entry is the event being viewed.
 * The click's viewEvent call changes selectedEvent and has the pane redrawn, which calls
 * updateVisuals on the popup's buttons, so the highlight leaves the old entry too.
 */
#include "menus/folder_select/event_selection_button.h"

#include "menus/folder_select/folder_select.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void EventSelectionButton::Describe(Schema<EventSelectionButton>& s) {
    s.Field("mode", &EventSelectionButton::mode);
    s.Field("id", &EventSelectionButton::id);
    s.Field("folderSelect", &EventSelectionButton::folderSelect);
    s.Field("cursor", &EventSelectionButton::cursor);
    s.Field("poster", &EventSelectionButton::poster);
    s.Operation("click", &EventSelectionButton::click);
    s.Operation("updateVisuals", &EventSelectionButton::updateVisuals);
}

void EventSelectionButton::click() { folderSelect->viewEvent(mode, id); }

void EventSelectionButton::updateVisuals() {
    const bool viewed = folderSelect->selectedEvent == Wardrobe::getCrownEvent(mode, id);
    cursor->SetActive(viewed);
    poster->SetActive(viewed);
}

}  // namespace vf
