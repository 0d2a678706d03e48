/*
 * Turns an outfit and the way it is worn into a look number, localisation keys and the PW figure
 * to show. `LookIndex` settles whose look counts, and `TextsOf` uses that character's name both to
 * choose among the table rows and to build keys. A name that no row matches gets a default key, so
 * an outfit the tables do not list still has texts.
 */
#include "progress/wardrobe_screen/outfit_texts.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <fmt/core.h>

namespace vf {
namespace {

// These are positions in `kLooks`, so reordering the names means changing them too. The names also
// end up in burst keys, such as `abilities.burst_Sera`.
constexpr int kZadaduLook = 2, kHitoriLook = 4;
constexpr std::string_view kLooks[] = {"Grace", "Sera", "Zadadu", "Hakuno", "Hitori"};

/// A row with a `wearer` holds for that character only, so it comes before the row for everyone else.
struct TextRow {
    std::string_view name, key, wearer;
};

constexpr TextRow kDescriptions[] = {
    {"Reminiscence", "reminiscence"},
    {"Attitude Mint", "attitudeMintSera", "Sera"},
    {"Attitude Mint", "attitudeMint"},
    {"Blue Moon", "blueMoonGrace", "Grace"},
    {"Blue Moon", "blueMoon"},
    {"Crimson Heat", "crimsonHeat"},
    {"Stray Cat", "strayCat"},
    {"Summer Breeze", "summerBreeze"},
    {"Summer Splash", "summerSplash"},
    {"Summer Blaze", "summerBlazeHitori", "Hitori"},
    {"Summer Blaze", "summerBlaze"},
    {"Summer Stray", "summerStray"},
    {"Black Heart", "blackHeart"},
    {"Beatdown", "beatdown"},
    {"No Name", "noName"},
    {"Dragon Maiden", "dragonMaiden"},
    {"Black Cat Blaster", "blackCatBlaster"},
    {"Nuclear Drip", "nuclearDrip"},
    {"Divine Judgment", "divineJudgment"},
};

constexpr TextRow kPassives[] = {
    {"Perfectionism", "perfectionism"},
    {"Denial", "denialSera", "Sera"},
    {"Denial", "denial"},
    {"Defiance", "defiance"},
    {"Composure", "composure"},
    {"Precision", "precisionGrace", "Grace"},
    {"Precision", "precision"},
    {"Rebirth", "rebirth"},
    {"Onslaught", "onslaught"},
    {"Resilience", "resilience"},
    {"Intensity", "intensity"},
    {"Twinheart", "twinheart"},
    {"Unbeatable", "unbeatable"},
    {"Vim", "vim"},
    {"Novi", "novi"},
    {"Blaster", "blaster"},
    {"Reactor", "reactorZadadu", "Zadadu"},
    {"Reactor", "reactorHitori"},
    {"Divinity", "divinity"},
};

template <size_t N>
std::string_view KeyFor(const TextRow (&rows)[N], std::string_view name, std::string_view wearer,
                        std::string_view fallback) {
    // The first match wins. "Blue Moon" with Grace as wearer stops at `blueMoonGrace`; with Sera
    // that row fails the wearer test and the next one gives `blueMoon`.
    for (const TextRow& row : rows)
        if (row.name == name && (row.wearer.empty() || row.wearer == wearer)) return row.key;
    return fallback;
}

LocalizedString AbilityText(std::string_view kind, std::string_view name) {
    return {fmt::format("abilities.{}_{}", kind, name)};
}

}  // namespace

int LookIndex(const Outfit& outfit, bool crossdressing) {
    const auto* found = std::ranges::find(kLooks, outfit.character);
    // A character who is not listed takes look 0, which keeps the result a valid index into
    // `kLooks`.
    const int look = found == std::end(kLooks) ? 0 : static_cast<int>(found - kLooks);
    // Only these two looks trade places, 2 for 4 and 4 for 2. For an outfit of another character
    // `crossdressing` changes nothing here.
    if (crossdressing && look == kZadaduLook) return kHitoriLook;
    if (crossdressing && look == kHitoriLook) return kZadaduLook;
    return look;
}

OutfitTexts TextsOf(const Outfit& outfit, bool crossdressing, MetaStatus metaStatus) {
    const std::string_view wearer = kLooks[LookIndex(outfit, crossdressing)];
    const bool secret = outfit.name == "Black Heart" && metaStatus == MetaStatus::ZADADU;
    const std::string_view description = secret ? "mystery" : KeyFor(kDescriptions, outfit.name, wearer, "stage");
    const std::string_view passive = KeyFor(kPassives, outfit.ability, wearer, "nostalgia");
    const bool ownBurst = outfit.ability == "Novi" || outfit.ability == "Blaster";
    // These two abilities have burst texts of their own: "Novi" gives `abilities.burst_Novi`
    // whoever wears it. With other abilities the burst follows the wearer.
    const std::string_view burst = ownBurst ? outfit.ability : wearer;
    return {.description = {fmt::format("outfits.{}", description)},
            .passiveName = AbilityText("passive_name", passive),
            .passive = AbilityText("passive", passive),
            .burstName = AbilityText("burst_name", burst),
            .burst = AbilityText("burst", burst)};
}

LocalizedString PerkText(std::string_view stat, std::string_view rank) {
    return AbilityText("perk", fmt::format("{}_{}", stat, rank));
}

int ShownPW(const Outfit& outfit, bool borrowed) {
    // The penalty is added to the sum, so it lowers PW only as a negative constant. Clamping comes
    // last, after all three parts are in.
    const int penalty = borrowed && !outfit.androgynous ? Outfit::kCrossdressingPW : 0;
    return std::clamp(outfit.PW() + outfit.calculateStoryBuffs() + penalty, 0, Outfit::kMaxPW);
}

}  // namespace vf
