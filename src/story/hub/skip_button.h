#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Skips through a chapter that has been cleared before, for as long as it is held. It shows its object's `Group`.
class SkipButton final : public Component {
public:
    static void Describe(Schema<SkipButton>& s);

    void Press();
    void Release();

private:
    void OnUpdate() override;
};

}  // namespace vf
