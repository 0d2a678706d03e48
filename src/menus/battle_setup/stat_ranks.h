#pragma once

#include "platform/scene/component.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

class Image;

/// Ranks wear the badges of the grades of the same names. A value that is no rank leaves the image as it is.
void showStatGrade(OutfitRank rank, Image& image);

/// Each stat at rank F brings a heavy handicap, which the player is warned of.
bool HasRankF(const Outfit& outfit);

/// The badges of an outfit's four ranks.
class StatRanks final : public Component {
public:
    static void Describe(Schema<StatRanks>& s);

    void Show(const Outfit& outfit);

private:
    Ref<Image> HPImage, ATKImage, SPCImage, TECImage;
};

}  // namespace vf
