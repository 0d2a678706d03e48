#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class FolderSelect;

/// One event in the list of the folder select's event pane.
class EventSelectionButton final : public Component {
public:
    static void Describe(Schema<EventSelectionButton>& s);

    void click();
    void updateVisuals();

private:
    std::string mode;
    int id = 0;
    Ref<FolderSelect> folderSelect;
    /// Shown while the pane is on this event.
    Ref<Object> cursor, poster;
};

}  // namespace vf
