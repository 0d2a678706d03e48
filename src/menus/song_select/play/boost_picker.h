#pragma once

#include <array>

#include "menus/song_select/play/boost_rules.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// The boost for the next play: its display and the popup that changes it. The choice is remembered for challenges
/// and for other play, but not in a crown event, which has only one boost.
class BoostPicker final : public Component {
public:
    static void Describe(Schema<BoostPicker>& s);

    /// Goes back to the remembered choice, as far as the coinz reach.
    void Preselect();
    void Choose(int level);
    void TogglePopup();
    void updateBoostDisplay();

    int selectedBoost = 0;

private:
    void Select(int level);
    void setBoostButton(const Object& row, int level);

    Ref<Object> boostPopup;
    std::array<Ref<Object>, kBoostLevels> rows;
    Ref<Image> boostDisplayImage;
    std::array<Sprite, kBoostLevels> boostDisplaySprites;
    /// The faces of a boost on offer, and of one that challenges rule out.
    Sprite normalBoostButton, challengeBoostButton;
};

}  // namespace vf
