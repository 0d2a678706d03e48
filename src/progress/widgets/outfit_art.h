#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

class Image;

/// The portrait in which an outfit is shown. Points are in pixels from the top left of its frame.
struct OutfitArt {
    Sprite sprite;
    Vec2 face{0}, body{0};
    bool closeUp = false;  ///< The figure is drawn larger than the others, so screens shrink it.
    std::string artist;
};

/// Its own, unless the other twin wears it or the player has chosen its second portrait.
OutfitArt ArtOf(const Outfit& outfit, bool crossdressing);

bool HasSecondArt(const Outfit& outfit);

/// Shows the portrait with its face on the image's object, at the size of the screens before and after a battle.
void ShowFace(Image& image, const Outfit& outfit, bool crossdressing);

}  // namespace vf
