/*
 * Turns a folder's total EXP into a bond level by way of a table of level bands, and keeps both
 * within a cap that follows the story.
 */
#include "progress/wardrobe/folder.h"

#include <iterator>

#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

/// A run of levels that each cost the same EXP.
struct Band {
    int firstLevel;
    int firstEXP;
    int cost;
};

// Each firstEXP must equal the end of the band before: 1000 + 5 levels at 300 gives 2500 at level
// 10. Level 7 starts at 1000 + 2 * 300 = 1600.
constexpr Band kBands[] = {{1, 0, 250},     {5, 1000, 300},  {10, 2500, 100}, {20, 3500, 150},
                           {30, 5000, 200}, {40, 7000, 750}, {41, 7750, 150}};

constexpr int kCapBeforeChapter5 = 41;
constexpr int kLastCappedProgress = 3;

const Band& BandOf(int level) {
    const Band* found = std::begin(kBands);
    for (const Band& band : kBands)
        if (band.firstLevel <= level) found = &band;
    return *found;
}

int EXPAtStartOf(int level) {
    const Band& band = BandOf(level);
    return band.firstEXP + (level - band.firstLevel) * band.cost;
}

}  // namespace

int Folder::gainEXP(int gainedEXP) {
    totalEXP += gainedEXP;
    const int cap = EffectiveCap();
    // Counted afresh from the total, so a gain of 0 also applies a changed cap. A joker's cap of 1
    // skips the loop and returns all EXP as surplus.
    level = 1;
    while (level < cap && totalEXP >= EXPAtStartOf(level + 1)) ++level;
    if (level < cap) return 0;
    const int surplus = totalEXP - EXPAtStartOf(level);
    totalEXP -= surplus;
    return surplus;
}

int Folder::EffectiveCap() const {
    if (joker) return 1;
    const int progress = SaveManager::save.Chapter5Progress;
    // Progress 0 gives 41 and progress 3 gives 44; after that the wardrobe's own cap holds.
    return progress <= kLastCappedProgress ? kCapBeforeChapter5 + progress : Wardrobe::bondLevelCap;
}

float Folder::toNextLevel() const {
    if (level >= EffectiveCap()) return 1;
    const Band& band = BandOf(level);
    return static_cast<float>((totalEXP - band.firstEXP) % band.cost) / static_cast<float>(band.cost);
}

void Folder::capLevel(int maxLevel) {
    if (level < maxLevel) return;
    level = maxLevel;
    totalEXP = EXPAtStartOf(level);
}

}  // namespace vf
