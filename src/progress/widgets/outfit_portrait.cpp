#include "progress/widgets/outfit_portrait.h"

#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/widgets/outfit_art.h"

namespace vf {
namespace {

/// The body point that needs no shift, and the width at which a pixel of the frame shifts it by one.
const Vec2 kNeutralBody{537, 500};
constexpr float kNeutralWidth = 710;
constexpr float kSmallScale = 0.75f;

}  // namespace

void OutfitPortrait::OnStart() { sourcePosition = Owner().LocalPosition(); }

void OutfitPortrait::OnUpdate() {
    const Outfit& outfit = Wardrobe::Outfit();
    const bool crossdressing = Wardrobe::Crossdressing();
    if (shown.character == outfit.character && shown.name == outfit.name && shown.crossdressing == crossdressing &&
        shown.artID == outfit.artID)
        return;
    shown = {outfit.character, outfit.name, crossdressing, outfit.artID};

    const OutfitArt art = ArtOf(outfit, crossdressing);
    Image& image = *Get<Image>();
    image.sprite = art.sprite;
    const Vec2 shift(kNeutralBody.x - art.body.x, art.body.y - kNeutralBody.y);
    Owner().SetLocalPosition(sourcePosition + shift * image.size.x / kNeutralWidth);
    Owner().SetLocalScale(art.closeUp || outfit.name == "Reminiscence" ? kSmallScale : 1);
}

}  // namespace vf
