#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// Shows whose point of view a chapter or a conversation follows.
class Viewpoint final : public Component {
public:
    static void Describe(Schema<Viewpoint>& s);

    std::string CustomVariableValue() const;
    /// Reads the variable again.
    void SetValue();

private:
    void OnLateUpdate() override;

    Frames viewpoints;
    Ref<Image> viewpoint;
    std::string CustomVariableName = "viewpoint";
};

}  // namespace vf
