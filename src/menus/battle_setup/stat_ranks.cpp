/*
 * Shows an outfit's four stat ranks as badges and tells whether one of them is as low as F.
 */
#include "menus/battle_setup/stat_ranks.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/image.h"
#include "progress/widgets/badges.h"

namespace vf {

void showStatGrade(OutfitRank rank, Image& image) {
    if (const Sprite badge = RankSprite(rank)) image.sprite = badge;
}

bool HasRankF(const Outfit& outfit) {
    // The lowest of the four decides, so one F among better ranks is enough. This leans on the
    // enum placing F below the better ranks.
    return std::min({outfit.HP(), outfit.ATK(), outfit.SPC(), outfit.TEC()}) <= OutfitRank::F;
}

void StatRanks::Describe(Schema<StatRanks>& s) {
    s.Field("HPImage", &StatRanks::HPImage);
    s.Field("ATKImage", &StatRanks::ATKImage);
    s.Field("SPCImage", &StatRanks::SPCImage);
    s.Field("TECImage", &StatRanks::TECImage);
}

void StatRanks::Show(const Outfit& outfit) {
    showStatGrade(outfit.HP(), *HPImage);
    showStatGrade(outfit.ATK(), *ATKImage);
    showStatGrade(outfit.SPC(), *SPCImage);
    showStatGrade(outfit.TEC(), *TECImage);
}

}  // namespace vf
