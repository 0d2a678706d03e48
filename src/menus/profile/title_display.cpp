/*
 * Draws one title on the plate of its tier. With matchEquipped set, a plate follows the wardrobe
 * and redraws when the equipped title changes; otherwise it keeps its own name and can equip it
 * through changeTitle. Drawing runs through updateVisuals, which picks the text, and DrawPlate,
 * which picks the colours.
 */
#include "menus/profile/title_display.h"

#include <utility>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void TitleDisplay::Describe(Schema<TitleDisplay>& s) {
    s.Field("titleName", &TitleDisplay::titleName);
    s.Field("matchEquipped", &TitleDisplay::matchEquipped);
    s.Field("titleText", &TitleDisplay::titleText);
    s.Field("secondGlowImage", &TitleDisplay::secondGlowImage);
    s.Field("titleColors", &TitleDisplay::titleColors);
    s.Operation("updateVisuals", &TitleDisplay::updateVisuals);
    s.Operation("changeButtonName", &TitleDisplay::changeButtonName);
    s.Operation("changeTitle", &TitleDisplay::changeTitle);
}

void TitleDisplay::OnWake() {
    if (matchEquipped) titleName = Wardrobe::Title();
    updateVisuals();
}

void TitleDisplay::OnUpdate() {
    const bool equipped = titleName == Wardrobe::Title();
    if (secondGlowImage) secondGlowImage->Owner().SetActive(equipped && !matchEquipped);
    // Only a following plate whose title is out of date goes on, so the plate is not redrawn on
    // each update.
    if (!matchEquipped || equipped) return;
    titleName = Wardrobe::Title();
    updateVisuals();
}

void TitleDisplay::updateVisuals() {
    constexpr float kLockedAlpha = 0.5f;
    if (!Wardrobe::hasTitle(titleName)) return DrawPlate("????", kLockedAlpha);
    DrawPlate(titleName == "Conqueror" ? Wardrobe::ConquerorTitle() : titleName, 1);
}

void TitleDisplay::DrawPlate(std::string text, float alpha) {
    const int tier = TitleTier(titleName, Wardrobe::ConquerorLevel());
    Image& plate = *Get<Image>();
    plate.sprite = titleColors[tier];
    plate.color = kWhite.WithAlpha(alpha);
    if (secondGlowImage) secondGlowImage->sprite = plate.sprite;
    titleText->SetText(std::move(text));
    titleText->color = (IsDarkTier(tier) ? kWhite : kBlack).WithAlpha(alpha);
}

void TitleDisplay::changeButtonName(std::string newName) {
    titleName = std::move(newName);
    updateVisuals();
    // A plate may have no button; where it has one, only an owned title can be pressed.
    if (const Ref<Button> button = Get<Button>()) button->interactable = Wardrobe::hasTitle(titleName);
}

void TitleDisplay::changeTitle() {
    // Nothing is redrawn here: OnUpdate sees the new equipped title and lights the glow.
    if (Wardrobe::hasTitle(titleName)) Wardrobe::SetTitle(titleName);
}

}  // namespace vf
