#pragma once

#include "platform/scene/component.h"

namespace vf {

/// The badge on the story button, which announces a new chapter part or an interrupted one.
class StoryButtonNotif final : public Component {
public:
    static void Describe(Schema<StoryButtonNotif>& s);

    void updateStatus();

private:
    void OnWake() override { updateStatus(); }

    Ref<Object> newIndicator, resumeIndicator;
};

}  // namespace vf
