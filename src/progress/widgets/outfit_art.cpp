/*
 * Picks the portrait of an outfit and places it by its face. ArtOf tries the crossdressing
 * portrait first, then the second portrait, then the outfit's own data, and ShowFace turns the
 * result into a sprite, a pivot and a scale. SecondArt serves both ArtOf and HasSecondArt, so both
 * answer from the same table.
 */
#include "progress/widgets/outfit_art.h"

#include <string_view>

#include "platform/base/strings.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kFrameHeight = 1000;
constexpr const char* kGuestArtist = "Versefall Night Shift";

struct OtherArt {
    std::string_view character, outfit, sprite;
    Vec2 face, body;
    bool closeUp = false;
    bool byGuest = false;

    OutfitArt Load(const Outfit& worn) const {
        return {Sprite::Load(sprite), face, body, closeUp, byGuest ? kGuestArtist : worn.artist};
    }
};

const OtherArt kHitoriVIP{"Hitori", "Summer Blaze", "portraits/Hitori/Summer Blaze", {432, 129}, {468, 490}, false,
                          true};

const OtherArt kAltOutfits[] = {
    {"Grace", "Stage", "portraits/Grace/Stage alt", {485, 227}, {495, 496}},
    {"Sera", "Stage", "portraits/Sera/Stage alt", {488, 193}, {499, 487}},
    {"Zadadu", "Stage", "portraits/Zadadu/Stage alt", {530, 192}, {539, 506}},
    {"Hakuno", "Stage", "portraits/Hakuno/Stage alt", {515, 192}, {507, 494}},
    {"Hakuno", "Stray Cat", "portraits/Hakuno/Stray Cat alt", {385, 278}, {467, 532}, true, true},
};

const OtherArt* SecondArt(const Outfit& outfit) {
    // The character must match exactly, but the outfit's name need only contain the table's, so
    // one "Stage" row covers "1st RTORVE Stage" and its like.
    for (const OtherArt& art : kAltOutfits)
        if (art.character == outfit.character && Contains(outfit.name, art.outfit)) return &art;
    return nullptr;
}

float FaceScale(const Outfit& outfit, const OutfitArt& art) {
    if (art.closeUp) return 0.4f;
    return outfit.name == "Dragon Maiden" || outfit.name == "Black Cat Blaster" ? 0.91f : 0.7f;
}

}  // namespace

OutfitArt ArtOf(const Outfit& outfit, bool crossdressing) {
    if (crossdressing && outfit.name == kHitoriVIP.outfit) return kHitoriVIP.Load(outfit);
    if (const OtherArt* art = SecondArt(outfit); art && outfit.artID == 1) return art->Load(outfit);
    return {Sprite::Find(outfit.spriteFile),
            {outfit.faceX, outfit.faceY},
            {outfit.bodyX, outfit.bodyY},
            false,
            outfit.artist};
}

bool HasSecondArt(const Outfit& outfit) { return SecondArt(outfit) != nullptr; }

void ShowFace(Image& image, const Outfit& outfit, bool crossdressing) {
    const OutfitArt art = ArtOf(outfit, crossdressing);
    image.Owner().SetActive(static_cast<bool>(art.sprite));
    // Without a sprite the object stays hidden and the image is left as it was, since the pivot
    // below needs the sprite's size.
    if (!art.sprite) return;
    image.sprite = art.sprite;
    // Face points count down from the top, while the pivot counts up from the bottom. A face at
    // (485, 227) gives (485, 773), which is (0.485, 0.773) on a 1000 by 1000 sprite.
    image.pivot = Vec2(art.face.x, kFrameHeight - art.face.y) / art.sprite.Size();
    image.Owner().SetLocalScale(FaceScale(outfit, art));
}

}  // namespace vf
