/*
 * Looks up outfits and folders and computes counts and level totals over the collection. Each
 * search walks the collection in order, so the first match wins. The collection keeps ownership of
 * its outfits: callers get plain pointers, or null when nothing fits.
 */
#include <algorithm>
#include <optional>

#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

int CountUnlocked(const auto& matches) {
    return static_cast<int>(std::ranges::count_if(
        Wardrobe::Collection(), [&](const auto& outfit) { return outfit->unlocked && matches(*outfit); }));
}

}  // namespace

// Any position out of range gives null, including -1, which other code uses for an empty slot.
// This is also how loops over positions find their end.
Outfit* Wardrobe::OutfitAt(int position) {
    return position >= 0 && position < Size() ? Collection()[position].get() : nullptr;
}

Outfit* Wardrobe::getOutfitByName(std::string_view character, std::string_view name) {
    for (const auto& outfit : Collection())
        if (outfit->character == character && outfit->name == name) return outfit.get();
    return nullptr;
}

// Several characters can have an outfit of the same name, and the order of the collection decides
// which one is returned.
Outfit* Wardrobe::FirstOutfitNamed(std::string_view name) {
    for (const auto& outfit : Collection())
        if (outfit->name == name) return outfit.get();
    return nullptr;
}

// The folder map must have been set up, which loading does even for a save without one.
Folder* Wardrobe::getFolder(std::string_view character) { return wardrobeRecords->songFolders->Find(character); }

bool Wardrobe::noIgnitions() {
    return CountUnlocked([](const vf::Outfit& outfit) { return outfit.ignitions > 0; }) == 0;
}

int Wardrobe::countUnlockedStyles() {
    return CountUnlocked([](const vf::Outfit&) { return true; });
}

int Wardrobe::OutfitsForChar(std::string_view character) {
    return CountUnlocked([&](const vf::Outfit& outfit) { return outfit.character == character; });
}

int Wardrobe::OutfitLevelSum(std::string_view character) {
    int sum = 0;
    for (const auto& outfit : Collection()) {
        // An androgynous outfit counts for "Hitori" as well as for its owner. With her own at
        // level 3 and another's androgynous one at level 2, both unlocked, her sum is 5.
        const bool fits = outfit->character == character || (character == "Hitori" && outfit->androgynous);
        if (fits && outfit->unlocked) sum += outfit->level;
    }
    return sum;
}

// One locked outfit of that name makes the result 0, as does an unknown name. Unlocked ones at
// levels 4 and 2 give 2.
int Wardrobe::MinOutfitLevelByName(std::string_view name) {
    std::optional<int> lowest;
    for (const auto& outfit : Collection()) {
        if (outfit->name != name) continue;
        if (!outfit->unlocked) return 0;
        lowest = std::min(outfit->level, lowest.value_or(outfit->level));
    }
    return lowest.value_or(0);
}

void Wardrobe::resetOutfitLevels() {
    for (const auto& outfit : Collection()) outfit->resetLevel();
}

int Wardrobe::gainFolderEXP(std::string_view character, int exp) {
    Folder* folder = getFolder(character);
    // -1 tells a missing folder apart from whatever gainEXP() reports.
    return folder ? folder->gainEXP(exp) : -1;
}

}  // namespace vf
