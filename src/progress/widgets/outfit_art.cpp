#include "progress/widgets/outfit_art.h"

#include <string_view>

#include "platform/base/strings.h"

namespace vf {
namespace {

struct OtherArt {
    std::string_view character, outfit, sprite;
    Vec2 face, body;
    bool closeUp = false;

    OutfitArt Load() const { return {Sprite::Load(sprite), face, body, closeUp}; }
};

const OtherArt kHitoriVIP{"Hitori", "Summer Blaze", "portraits/Hitori/Summer Blaze", {432, 129}, {468, 490}};

const OtherArt kAltOutfits[] = {
    {"Grace", "Stage", "portraits/Grace/Stage alt", {485, 227}, {495, 496}},
    {"Sera", "Stage", "portraits/Sera/Stage alt", {488, 193}, {499, 487}},
    {"Zadadu", "Stage", "portraits/Zadadu/Stage alt", {530, 192}, {539, 506}},
    {"Hakuno", "Stage", "portraits/Hakuno/Stage alt", {515, 192}, {507, 494}},
    {"Hakuno", "Stray Cat", "portraits/Hakuno/Stray Cat alt", {385, 278}, {467, 532}, true},
};

const OtherArt* SecondArt(const Outfit& outfit) {
    for (const OtherArt& art : kAltOutfits)
        if (art.character == outfit.character && Contains(outfit.name, art.outfit)) return &art;
    return nullptr;
}

}  // namespace

OutfitArt ArtOf(const Outfit& outfit, bool crossdressing) {
    if (crossdressing && outfit.name == kHitoriVIP.outfit) return kHitoriVIP.Load();
    if (const OtherArt* art = SecondArt(outfit); art && outfit.artID == 1) return art->Load();
    return {Sprite::Find(outfit.spriteFile), {outfit.faceX, outfit.faceY}, {outfit.bodyX, outfit.bodyY}};
}

bool HasSecondArt(const Outfit& outfit) { return SecondArt(outfit) != nullptr; }

}  // namespace vf
