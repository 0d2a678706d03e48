#pragma once

#include <array>
#include <string>

#include "menus/profile/title_tiers.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class Label;

/// A title on its plate (the template menus/title_plate): the equipped one, or a fixed one that a press equips.
class TitleDisplay : public Component {
public:
    static void Describe(Schema<TitleDisplay>& s);

    virtual void updateVisuals();
    void changeButtonName(std::string newName);
    void changeTitle();

protected:
    /// Shows `text` on the plate of `titleName`.
    void DrawPlate(std::string text, float alpha);

    std::string titleName;

private:
    void OnWake() override;
    void OnUpdate() override;

    bool matchEquipped = false;
    Ref<Label> titleText;
    /// Lit while a fixed title is the equipped one.
    Ref<Image> secondGlowImage;
    std::array<Sprite, kTitleTierCount> titleColors;
};

}  // namespace vf
