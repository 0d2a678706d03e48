/*
 * Derives an outfit's level from its total EXP and raises its cap through ignitions. Level changes
 * pass through SetLevel, which keeps base PW and stat points in step, while gainEXP holds the
 * total within the cap. Ignition is paid in materials, or in crowns for the outfit of a crown
 * event.
 */
#include <algorithm>
#include <cstdint>

#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kLevelsPerIgnition = 10;
constexpr int kLevelsPerStatPoint = 10;
constexpr int kEventOutfitUnlockLevel = 30;

constexpr int kIgnitionCost = 44;
constexpr int kStageIgnitionCost = 22;
constexpr std::string_view kStageAbilities[] = {"Defiance", "Composure", "Rebirth", "Resilience"};

// The EXP from this level to the next: 111 at level 5, 60 + 77 = 137 at level 12, 85 + 78 = 163 at
// level 17 and 600 at level 40.
constexpr int CostOfLevel(int level) {
    if (level == 1) return 100;
    if (level < 10) return 96 + 3 * level;
    if (level < 40) return 5 * level + (level % 10 < 5 ? 77 : 78);
    return 100 * level - 3400;
}

constexpr int EXPAtStartOf(int level) {
    int total = 0;
    for (int below = 1; below < level; ++below) total += CostOfLevel(below);
    return total;
}

// Pins the totals that other code relies on, such as the 4500 EXP that gives Hitori's first outfit
// level 30.
static_assert(EXPAtStartOf(10) == 1000 && EXPAtStartOf(20) == 2500 && EXPAtStartOf(30) == 4500 &&
              EXPAtStartOf(40) == 7000 && EXPAtStartOf(Outfit::kMaxLevel) == 10000);

int CrownsHeld(const Outfit& outfit) {
    const auto event = Wardrobe::getCrownEventByOutfit(outfit.character, outfit.name);
    return event ? static_cast<int>(event->crowns.size()) : 0;
}

}  // namespace

int Outfit::LevelCap(int ignitions) {
    // Counts 0 to 3 give caps of 10 to 40; any other count, even a negative one, gives the top
    // level.
    const bool limited = ignitions >= 0 && ignitions < kMaxIgnitions;
    return limited ? (ignitions + 1) * kLevelsPerIgnition : kMaxLevel;
}

void Outfit::SetLevel(int value) {
    level = value;
    const std::int64_t least = baseStats.ValueOr("minPW", 0);
    const std::int64_t most = baseStats.ValueOr("maxPW", 0);
    // Runs in a straight line from minPW at level 1 to maxPW at level 44. With 100 and 530, level
    // 22 gives 100 + 21 * 430 / 43 = 310.
    baseStats["PW"] = static_cast<int>(least + (level - 1) * (most - least) / (kMaxLevel - 1));
    updateTotal("PW");
    // One point for every ten levels and one more at the top: 3 at level 30, 5 at level 44.
    totalStats["statPoints"] = level / kLevelsPerStatPoint + level / kMaxLevel;
    if (crowns && level >= kEventOutfitUnlockLevel) unlock();
}

int Outfit::gainEXP(int amount) {
    if (level == kMaxLevel) return amount;
    totalEXP += amount;
    const int cap = LevelCap(ignitions);
    int reached = 1;
    while (reached < cap && totalEXP >= EXPAtStartOf(reached + 1)) ++reached;
    // With no ignitions, 900 EXP and a gain of 300 reach the cap at level 10; 200 are returned and
    // 1000 kept.
    const int surplus = reached == cap ? totalEXP - EXPAtStartOf(cap) : 0;
    totalEXP -= surplus;
    SetLevel(reached);
    if (crowns && level == kMaxLevel) Wardrobe::checkEventOutfits();
    return surplus;
}

float Outfit::toNextLevel() const {
    if (level == kMaxLevel || capped()) return 1;
    return static_cast<float>(totalEXP - EXPAtStartOf(level)) / static_cast<float>(CostOfLevel(level));
}

bool Outfit::capped() const { return level < kMaxLevel && level == LevelCap(ignitions); }

void Outfit::resetLevel() {
    SetLevel(1);
    totalEXP = 0;
    ignitions = 0;
    ReturnSpentPoints();
}

void Outfit::setToIgnition(int count) {
    ignitions = count;
    // Takes the outfit off the top level, where gainEXP would return at once. That call then
    // settles the level by EXP: 10000 EXP and a count of 2 end at level 30 with 4500.
    if (count < kMaxIgnitions) SetLevel(LevelCap(count));
    gainEXP(0);
    ReturnSpentPoints();
}

std::string Outfit::getIgnitionMats() const {
    return crowns ? character + "Crown" : MaterialName(MaterialOwner(), ignitions);
}

int Outfit::getIgnitionCost() const {
    // All crowns held are the price, but never fewer than four, so two crowns do not suffice and
    // six are all used up.
    if (crowns) return std::max(CrownEvent::kCrownsPerStage, CrownsHeld(*this));
    return std::ranges::count(kStageAbilities, ability) > 0 ? kStageIgnitionCost : kIgnitionCost;
}

int Outfit::IgnitionMatsHeld() const { return crowns ? CrownsHeld(*this) : Wardrobe::getItems(getIgnitionMats()); }

bool Outfit::canIgnite() const { return capped() && IgnitionMatsHeld() >= getIgnitionCost(); }

bool Outfit::ignite() {
    // This also guards the event pointer below: without an event CrownsHeld is 0, short of the
    // least cost of four.
    if (!canIgnite()) return false;
    if (crowns)
        Wardrobe::getCrownEventByOutfit(character, name)->completeStage();
    else
        Wardrobe::spendItems(getIgnitionMats(), getIgnitionCost());
    // Raised only after payment, because ignitions decides which material is spent.
    ++ignitions;
    return true;
}

}  // namespace vf
