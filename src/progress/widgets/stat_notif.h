#pragma once

#include "platform/scene/component.h"

namespace vf {

class Label;

/// Shows the label of its object, pulsing, if the outfit in use has a point to spend or can be ignited when it starts.
class StatNotif final : public Component {
public:
    static void Describe(Schema<StatNotif>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Label> text;
    bool flashing = false;
};

}  // namespace vf
