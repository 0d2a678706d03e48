#pragma once

#include "platform/scene/component.h"

namespace vf {

/// While the notes sway, a pig tumbles across the sky.
class DrunkSection final : public Component {
public:
    static void Describe(Schema<DrunkSection>& s);

    void DrunkOn();

private:
    Ref<Object> drunkPig;
};

}  // namespace vf
