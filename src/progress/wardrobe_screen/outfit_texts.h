#pragma once

#include <string_view>

#include "platform/locale/locale.h"
#include "progress/save/save.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

/// Whose style the screen takes on: 0 Grace's, 1 Sera's, 2 Zadadu's, 3 Hakuno's, 4 Hitori's.
int LookIndex(const Outfit& outfit, bool crossdressing);

/// What the wardrobe says about an outfit.
struct OutfitTexts {
    LocalizedString description, passiveName, passive, burstName, burst;
};

OutfitTexts TextsOf(const Outfit& outfit, bool crossdressing, MetaStatus metaStatus);

/// The ranks that bring a perk. Perks are numbered stat by stat, in the order of `kRankStats`.
inline constexpr std::string_view kPerkRanks[] = {"B", "AA", "SS"};
LocalizedString PerkText(std::string_view stat, std::string_view rank);

/// The outfit's PW with what the story adds, and less the penalty if it is worn by the other twin.
int ShownPW(const Outfit& outfit, bool borrowed);

}  // namespace vf
