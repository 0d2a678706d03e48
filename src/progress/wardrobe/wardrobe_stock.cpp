/*
 * Keeps the counters behind achievements and the inventory of dropped items, both under plain
 * names. The counter names carry data: burns and best grades are found again by parts of the name,
 * so changing a format cuts off the counts already saved. Burning flows from addDrops() into the
 * counters, and from there through checkBurns() into titles.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/base/strings.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::string_view kBurnSuffix = " Incinerated Count";
constexpr int kBurnsForTitle = 444;
constexpr int kBurnsForLoudTitle = 2222;  ///< The same title in capitals.
constexpr int kItemsForBurnTheWorld = 16;

/// In the order of `kMaterialKinds`.
constexpr std::array<std::string_view, kMaterialKinds.size()> kBurnTitles = {"Dust to Dust", "Bit Crusher", "Hot Chip",
                                                                             "Gemolition"};

OrderedMap<std::string, int>& Counters() { return Wardrobe::wardrobeRecords->achievementStats; }

/// Anything that is no other material counts as dust.
std::size_t KindOfItem(std::string_view item) {
    // Searches from the last kind down and never tests kind 0, which is the default. If a name
    // contains two kinds, the later one wins.
    std::size_t kind = kMaterialKinds.size() - 1;
    while (kind > 0 && !Contains(item, kMaterialKinds[kind])) --kind;
    return kind;
}

// The song code is a view that owns no text, so use these at once and do not store them.
struct GradedChart {
    std::string_view songCode;
    Difficulty difficulty;
};

/// Best grades are counters named "<song>; Best Grade ;<difficulty>".
std::vector<GradedChart> ChartsGradedAtLeast(Grade grade) {
    std::vector<GradedChart> charts;
    for (const auto& [name, value] : Counters()) {
        if (!Contains(name, "Best Grade") || Grade{value} < grade) continue;
        const auto parts = Split(name, ';');
        // The third part of the name is the difficulty. If it is missing or unknown, the chart
        // counts as the first difficulty.
        const auto* found = std::ranges::find(kDifficultyNames, parts.size() > 2 ? parts[2] : "");
        const auto index = found == std::end(kDifficultyNames) ? 0 : found - std::begin(kDifficultyNames);
        charts.push_back({parts[0], static_cast<Difficulty>(index)});
    }
    return charts;
}

}  // namespace

void Wardrobe::incrementStat(std::string_view stat, int amount, bool ignoreAngel) {
    // Zero and negative amounts are ignored, so a counter cannot be lowered this way.
    if (amount > 0 && (ignoreAngel || !GameState::IsAngelMode())) Counters()[std::string(stat)] += amount;
}

void Wardrobe::resetStat(std::string_view stat) { Counters()[std::string(stat)] = 0; }

bool Wardrobe::checkStat(std::string_view stat, int minimum) {
    // A counter that does not exist fails the check, even for a minimum of 0.
    const int* count = Counters().Find(stat);
    return count && *count >= minimum;
}

void Wardrobe::flagBestGrade(std::string_view songCode, Difficulty difficulty, Grade grade) {
    if (GameState::IsAngelMode()) return;
    int& best = Counters()[fmt::format("{}; Best Grade ;{}", songCode, kDifficultyNames[static_cast<int>(difficulty)])];
    // A worse result never replaces a better one: with 5 stored, a new 3 leaves 5.
    best = std::max(best, static_cast<int>(grade));
}

int Wardrobe::checkTotalClearsAboveGradeOnDiff(Grade grade, Difficulty difficulty) {
    const auto isHardEnough = [&](const GradedChart& chart) { return chart.difficulty >= difficulty; };
    // Counts charts, not songs, so one song graded on two fitting difficulties adds 2.
    return static_cast<int>(std::ranges::count_if(ChartsGradedAtLeast(grade), isHardEnough));
}

bool Wardrobe::checkAllClearedOnGradeFromList(Grade grade, const std::vector<std::string>& songCodes) {
    // A set, so that a song graded on several difficulties counts once. The sizes can match only
    // if `songCodes` has no duplicates, and an empty list counts as cleared.
    std::set<std::string_view> cleared;
    for (const GradedChart& chart : ChartsGradedAtLeast(grade))
        if (std::ranges::count(songCodes, chart.songCode) > 0) cleared.insert(chart.songCode);
    return cleared.size() == songCodes.size();
}

void Wardrobe::addDrops(const OrderedMap<std::string, int>& newDrops) {
    bool burnt = false;
    for (const auto& [item, count] : newDrops) {
        // A negative count means burnt items: -3 takes 3 out of the inventory and adds 3 to the
        // item's burn counter, in angel mode too.
        wardrobeRecords->dropInventory[item] += count;
        if (count >= 0) continue;
        incrementStat(item + std::string(kBurnSuffix), -count, true);
        burnt = true;
    }
    if (burnt) checkBurns();
}

void Wardrobe::spendItems(std::string_view type, int count) {
    // Spending is not burning, so no counter moves. An item without an entry is ignored.
    if (int* held = wardrobeRecords->dropInventory.Find(type)) *held -= count;
}

void Wardrobe::checkBurns() {
    // Wider than the counters, since each entry adds up many of them.
    std::array<std::int64_t, kMaterialKinds.size()> burnt{};
    int exhaustedItems = 0;
    for (const auto& [name, count] : Counters()) {
        if (!Contains(name, kBurnSuffix)) continue;
        // Titles go by the sum over a kind: two dust items burnt 200 and 244 times reach 444. The
        // count of exhausted items asks for 2222 of each single item.
        burnt[KindOfItem(name)] += count;
        if (count >= kBurnsForLoudTitle) ++exhaustedItems;
    }
    for (std::size_t kind = 0; kind < burnt.size(); ++kind) {
        if (burnt[kind] >= kBurnsForTitle) unlockTitle(kBurnTitles[kind]);
        if (burnt[kind] >= kBurnsForLoudTitle) unlockTitle(ToUpper(kBurnTitles[kind]));
    }
    if (exhaustedItems >= kItemsForBurnTheWorld) unlockTitle("Burn the World");
}

}  // namespace vf
