/*
 * Looks up the banner by header id and the rating icon by the wardrobe's switch.
 */
#include "menus/profile/profile_pictures.h"

#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void ProfilePictures::Show() const {
    const auto header = static_cast<size_t>(Wardrobe::Header());
    // An id past the list, or a negative one made huge by the cast, gets sprite 0.
    headerImage->sprite = headerSprites.at(header < headerSprites.size() ? header : 0);
    hzImage->sprite = Wardrobe::UraHZ() ? uraSprite : hzSprite;
}

}  // namespace vf
