#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Hides its object once a finger comes down on its picture, and leaves that finger to whatever lies beneath, so that a
/// bubble of the guidance never keeps a touch from the control it lies on.
class TouchToClose final : public Component {
public:
    static void Describe(Schema<TouchToClose>&) {}

private:
    void OnUpdate() override;
};

}  // namespace vf
