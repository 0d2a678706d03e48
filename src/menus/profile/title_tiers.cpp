/*
 * Sorts titles into tiers, whose number picks both the plate's sprite and the colour of its
 * lettering. Conqueror titles are ranked by level; the rest are looked up by name in a table.
 */
#include "menus/profile/title_tiers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/strings.h"

namespace vf {
namespace {

// Indices into kTiers, so these titles share their plates with the names listed there, such as
// "Ch1 Expert" in 2 and "Lv. Gold" in 6. The order of the rows has to match titleColors and
// IsDarkTier.
constexpr int kConquerorTier = 2, kHighConquerorTier = 6;
constexpr float kHighConquerorLevel = 10;

/// Tier 0 holds every title that is not listed.
const std::array<std::vector<std::string_view>, kTitleTierCount> kTiers = {{
    {},
    {"Archivist", "Bit Crusher", "High Tech", "Lv. Blue", "Perfectionist", "Sera Fan", "Star Chaser"},
    {"Ch1 Expert", "Ch2 Expert", "Ch3 Expert", "Ch4 Expert", "Ch5 Expert", "Ch6 Expert", "Choke Artist", "Daredevil",
     "Determination", "Fatalist", "Hardboiled", "Hot Chip", "Life Support", "Lv. Red", "Speedrunner", "Zadadu Fan",
     "Unlimited Power"},
    {" ", "Cat in the Box", "Celebrant", "Festive", "Flashback", "Gemolition", "Hakuno Fan", "Lv. White",
     "Mirror Force", "Specialist", "Style Seeker", "Title"},
    {"Lv. Bronze"},
    {"Beta Tester", "Brain Genius", "Lv. Silver", "Super Festive", "Supporter"},
    {"   ", "12345", "Demonic Gambler", "Grace is #1", "Hakuno is #1", "Hardcore", "Hitori is #1", "Lv. Gold",
     "Verixmakers", "Patron", "Scrooge", "Sera is #1", "Zadadu is #1", "Superstar"},
    {"  ", "Baddest Player", "Burn the World", "Ch1 Master", "Ch2 Master", "Ch3 Master", "Ch4 Master", "Ch5 Master",
     "Ch6 Master", "Lv. Black", "Speedrunnest"},
    {"Bad Player", "Badder Player", "OK Player"},
    {"Grace Alt Account", "Sera Alt Account"},
    {"BIT CRUSHER", "Best Defense", "DUST TO DUST", "GEMOLITION", "HOT CHIP", "Hitori Fan"},
    {"Transrights"},
    {"Trick or Treat"},
}};

}  // namespace

int TitleTier(std::string_view titleName, float conquerorLevel) {
    if (Contains(titleName, "Conqueror")) {
        // A name with its own level is judged by length alone: "Conqueror Lv.9" has 14 characters
        // and stays in the lower tier, "Conqueror Lv.10" has 15 and reaches the higher one, as
        // does any longer name.
        const bool high = titleName == "Conqueror" ? conquerorLevel >= kHighConquerorLevel
                                                   : titleName.size() >= std::string_view("Conqueror Lv.10").size();
        return high ? kHighConquerorTier : kConquerorTier;
    }
    // Names must match exactly, case included: "Bit Crusher" is in tier 1, "BIT CRUSHER" in tier
    // 10.
    for (int tier = 0; tier < kTitleTierCount; ++tier)
        if (std::ranges::count(kTiers[tier], titleName) > 0) return tier;
    return 0;
}

}  // namespace vf
