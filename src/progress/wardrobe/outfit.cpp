/*
 * Builds an outfit from its table entry and refreshes it when the table changes. Both paths go
 * through TakeData, which replaces the base stats but leaves level, EXP and ignitions alone; the
 * level code then works out what depends on them.
 */
#include "progress/wardrobe/outfit.h"

#include "platform/base/strings.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/outfit_table.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

/// Hitori joins in the middle of the story, so her outfit comes ready to use.
void GiveHeadStart(Outfit& outfit) {
    constexpr int kEXPAtLevel30 = 4500;
    // Must come before the EXP: two ignitions allow level 30, while with none the gain would stop
    // at level 10. Level 30 brings the three points spent below.
    outfit.ignitions = 2;
    outfit.gainEXP(kEXPAtLevel30);
    for (const char* stat : {"HP", "HP", "SPC"}) outfit.spendPoint(stat);
}

}  // namespace

Outfit::Outfit(const OutfitData& data) {
    TakeData(data);
    temporaryStats = {{"PW", 0}, {"HP", 0}, {"ATK", 0}, {"SPC", 0}, {"TEC", 0}};
    // Assigned before resetLevel, which writes into this table.
    totalStats = {{"statPoints", 0}, {"spentPoints", 0}};
    resetLevel();
    if (name == "Black Heart") GiveHeadStart(*this);
}

void Outfit::updateData(const OutfitData& data) {
    TakeData(data);
    // TakeData has put the base PW back to minPW, so the level must be applied again.
    gainEXP(0);
    SetLevel(level);  // At the top level, gaining EXP does not refresh the base PW.
    clearMods();
    if (IsStageOutfit()) unlocked = true;
}

void Outfit::TakeData(const OutfitData& data) {
    character = data.character;
    name = data.name;
    ability = data.ability;
    artist = data.artist;
    baseStats = {{"minPW", data.minPW}, {"maxPW", data.maxPW}, {"PW", data.minPW}, {"HP", data.HP},
                 {"ATK", data.ATK},     {"SPC", data.SPC},     {"TEC", data.TEC}};
    spriteFile = data.spriteFile;
    bodyX = data.bodyX;
    bodyY = data.bodyY;
    faceX = data.faceX;
    faceY = data.faceY;
    if (name == "Summer Blaze" || name == "Nuclear Drip") androgynous = true;
}

bool Outfit::IsStageOutfit() const { return Contains(name, "RTORVE Stage"); }

bool Outfit::HasAwakened() const {
    constexpr int kTurningPoint = 3;
    return IsStageOutfit() && SaveManager::save.Chapter5Progress > kTurningPoint;
}

// SetLevel calls this each time a crown outfit is set to level 30 or above, so it has to bear
// repetition.
void Outfit::unlock() {
    unlocked = true;
    Wardrobe::checkStyles();
    if (crowns) Wardrobe::unlockTitle("Festive");
}

// The view may point into this outfit's own character, so it must not outlive the outfit or a
// change of that string.
std::string_view Outfit::MaterialOwner() const {
    return character == "Hitori" ? "Zadadu" : std::string_view(character);
}

}  // namespace vf
