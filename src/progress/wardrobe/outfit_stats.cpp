/*
 * Keeps an outfit's stats and the points spent on them. A total is the sum of the base value, the
 * spent points and the temporary modifiers, clamped to its range and cached in totalStats.
 * Whatever changes one of these parts here ends in updateTotal, and the checks for levelling read
 * the cached result. The balance of points lives in totalStats too, under statPoints and
 * spentPoints.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/state/game_state.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kTopRank = static_cast<int>(OutfitRank::SS);

constexpr int kRespecCost = 11;
constexpr int kGuestRespecCost = 22;
constexpr int kReactorRespecDivisor = 5;

/// The rank that a member of the band can raise to SS, and a second one for the stage outfit late in the story.
struct Talent {
    std::string_view character;
    std::string_view stat;
    std::string_view lateStat;
};

constexpr Talent kTalents[] = {
    {"Grace", "HP", "TEC"}, {"Sera", "TEC", "HP"}, {"Zadadu", "ATK"}, {"Hitori", "ATK"}, {"Hakuno", "SPC"}};

// Null marks a character outside the band, who can raise every rank to SS but pays the guest price
// for a respec.
const Talent* FindTalent(std::string_view character) {
    const Talent* found = std::ranges::find(kTalents, character, &Talent::character);
    return found == std::end(kTalents) ? nullptr : found;
}

struct StatTitle {
    std::string_view stat;
    std::string_view title;
};

/// Earned by bringing a stat to its top.
constexpr StatTitle kStatTitles[] = {{"PW", "Unlimited Power"},
                                     {"HP", "Best Offense"},
                                     {"ATK", "Best Defense"},
                                     {"SPC", "Specialist"},
                                     {"TEC", "High Tech"}};

bool IsRank(std::string_view stat) { return std::ranges::find(kRankStats, stat) != kRankStats.end(); }

}  // namespace

// Anything but the four ranks reads as 0, even PW and the point counters that share the map.
int Outfit::getStat(std::string_view stat) const { return IsRank(stat) ? totalStats.ValueOr(stat, 0) : 0; }

int Outfit::getBaseStat(std::string_view stat) const { return IsRank(stat) ? baseStats.ValueOr(stat, 0) : 0; }

void Outfit::modifyStat(std::string_view stat, int amount) {
    // The sum is kept unclamped: -3 and then +1 on a rank of 1 leaves -1, which reads as 0.
    temporaryStats[std::string(stat)] += amount;
    updateTotal(stat);
}

void Outfit::updateTotal(std::string_view stat) {
    const std::string key(stat);
    const bool isPower = stat == "PW";
    const std::int64_t base = baseStats.ValueOr(stat, 0);
    // A reference, so the loop below lowers the stored count. With a base two ranks below SS and
    // three points spent, one point comes off both counters, and StatPoints grows by one.
    // Temporary modifiers do not count towards this refund.
    int& spent = spentPoints[key];
    // A base rank that the table has raised frees the points that no longer fit.
    for (int& allSpent = totalStats["spentPoints"]; !isPower && base + spent > kTopRank && spent > 0 && allSpent > 0;
         --allSpent)
        --spent;

    const int top = isPower ? kMaxPW : kTopRank;
    // Summed in 64 bits, so that large parts cannot overflow before the clamp.
    const std::int64_t total =
        base + std::int64_t{spent} * (isPower ? kPWPerPoint : 1) + temporaryStats.ValueOr(stat, 0);
    totalStats[key] = static_cast<int>(std::clamp<std::int64_t>(total, 0, top));
    // The test uses the full sum, so a temporary boost can earn the title as well.
    for (const StatTitle& earned : kStatTitles)
        if (earned.stat == stat && total >= top) Wardrobe::unlockTitle(earned.title);
}

void Outfit::UpdateTotals() {
    updateTotal("PW");
    for (const std::string_view stat : kRankStats) updateTotal(stat);
}

void Outfit::ReturnSpentPoints() {
    spentPoints = {{"PW", 0}, {"HP", 0}, {"ATK", 0}, {"SPC", 0}, {"TEC", 0}};
    totalStats["spentPoints"] = 0;
    UpdateTotals();
}

int Outfit::StatPoints() const { return totalStats.ValueOr("statPoints", 0) - totalStats.ValueOr("spentPoints", 0); }

bool Outfit::canSS(std::string_view stat) const {
    if (GameState::CurrentChallenge && Wardrobe::Outfit().ability == "Divinity") return true;
    const Talent* talent = FindTalent(character);
    return !talent || stat == talent->stat || (stat == talent->lateStat && HasAwakened());
}

bool Outfit::isMaxed(std::string_view stat) const {
    const int rank = getStat(stat);
    return rank == kTopRank || (rank == kTopRank - 1 && !canSS(stat));
}

bool Outfit::canLevel(std::string_view stat) const {
    // PW can take a point even at its cap. The ranks are judged with their temporary modifiers
    // included.
    return StatPoints() > 0 && (stat == "PW" || (ability != "Sad Honking" && !isMaxed(stat)));
}

bool Outfit::spendPoint(std::string_view stat) {
    if (!canLevel(stat)) return false;
    ++totalStats["spentPoints"];
    ++spentPoints[std::string(stat)];
    updateTotal(stat);
    return true;
}

std::string Outfit::getRespecMats() const {
    // The index follows the number of points spent, so it is -1 when there are none; canRespec
    // tests for that first.
    return MaterialName(MaterialOwner(), totalStats.ValueOr("spentPoints", 0) - 1);
}

int Outfit::getRespecCost() const {
    const int cost = FindTalent(character) ? kRespecCost : kGuestRespecCost;
    // Whole division: 11 becomes 2 and 22 becomes 4.
    return ability == "Reactor" ? cost / kReactorRespecDivisor : cost;
}

bool Outfit::canRespec() const {
    return totalStats.ValueOr("spentPoints", 0) > 0 && Wardrobe::getItems(getRespecMats()) >= getRespecCost();
}

bool Outfit::respec() {
    if (!canRespec()) return false;
    // Must come before the points are returned, because the material is derived from the spent
    // count, which that call sets to 0.
    Wardrobe::spendItems(getRespecMats(), getRespecCost());
    ReturnSpentPoints();
    return true;
}

}  // namespace vf
