#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Label;
class OutfitScene;

/// A material's box in the inventory, by which it is chosen for burning.
class IncinerationButton final : public Component {
public:
    static void Describe(Schema<IncinerationButton>& s);

    void tapButton();
    /// Shows how many are set to burn.
    void setCount(int count);

    Ref<OutfitScene> mama;
    std::string name;

private:
    Ref<Label> burnText;
};

/// A button of the burn counter. It dims its object's `Group` while the counter cannot go its way.
class BurnButton final : public Component {
public:
    static void Describe(Schema<BurnButton>& s);

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<OutfitScene> parentScript;
    float changeAmount = 0;
};

}  // namespace vf
