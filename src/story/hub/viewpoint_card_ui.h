#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// The card that turns from one point of view to another, as a script's status variable directs.
class ViewpointCardUI final : public Component {
public:
    static void Describe(Schema<ViewpointCardUI>& s);

    std::string CustomVariableValue() const;
    /// Reads the status again.
    void SetValue();

private:
    /// As the scripts number them. Any other number does nothing.
    enum class State { Idle, Shown, Flipping, FadingOut };

    void OnWake() override;
    void OnUpdate() override;
    void Flip();
    void FadeOut();
    /// The face whose index a variable holds; the back when there is none.
    const Sprite& FaceOf(std::string_view variable) const;

    /// By viewpoint, and last the back.
    Frames cardSprites;
    Ref<Image> card;
    std::string CustomVariableName = "viewpointCardUIStatus";

    Sprite targetSprite;
    State animationState = State::Idle;
    float flipTime = 0;
};

}  // namespace vf
