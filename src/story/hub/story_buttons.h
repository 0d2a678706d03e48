#pragma once

#include "platform/scene/component.h"

namespace vf {

class StoryButtonNotif;

/// Shows its object's `Group` in the hub only, or when it is inverted during chapters only.
class StoryButtons final : public Component {
public:
    static void Describe(Schema<StoryButtons>& s);

private:
    void OnLateUpdate() override;
    bool ShouldShow() const;

    bool inverted = false;
    /// Hidden until the first part of the prologue is over.
    bool disabledOnFirstBoot = false;
    bool disabledDuringCh6 = false;
    /// Optional; refreshed whenever the button comes back.
    Ref<StoryButtonNotif> buttonNotif;
    bool needsUpdate = true;
};

}  // namespace vf
