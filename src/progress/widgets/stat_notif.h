#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Shows the badge or label of its object only if the outfit in use has a point to spend or can be ignited when it
/// starts, and then pulses its alpha.
class StatNotif final : public Component {
public:
    static void Describe(Schema<StatNotif>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool flashing = false;
};

}  // namespace vf
