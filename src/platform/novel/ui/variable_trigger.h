#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace vf {

/// Lets a scene bind operations to every set of one story variable.
class VariableTrigger final : public Component {
public:
    static void Describe(Schema<VariableTrigger>& s);

private:
    void OnWake() override;

    std::string variable;
    Event<> onSet;
};

}  // namespace vf
