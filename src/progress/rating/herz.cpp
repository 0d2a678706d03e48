/*
 * Computes two ratings from the saved records, `herz` without the special songs and `uraHerz` with
 * them. `initHerzSettings` fills the song lists and tier counts in `GameState` once, and
 * `updateHerz` can then be called whenever records change. It writes the results to both
 * `GameState` and the save, and unlocks titles.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/chart_loader.h"
#include "core/chart/song_list.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::pair<int, std::string_view> kLevelTitles[] = {
    {500, "Lv. Green"},   {1000, "Lv. Blue"},   {1500, "Lv. Red"},  {2000, "Lv. White"},
    {2500, "Lv. Bronze"}, {3000, "Lv. Silver"}, {3500, "Lv. Gold"}, {4000, "Lv. Black"},
};

// A rating of 7.9 belongs to tier 7. Negative ratings and those from `kTierCount` up have no tier.
std::optional<int> TierOf(float rating) {
    const int tier = FloorToInt(rating);
    return tier >= 0 && tier < kTierCount ? std::optional(tier) : std::nullopt;
}

/// The songs that one rating is taken over.
struct SongSet {
    // The members are references, so the `const` methods still change the lists in `GameState`.
    std::vector<ShallowSong>& songs;
    std::array<int, kTierCount>& chartsInTier;
    int& highestTier;

    void Clear() const {
        songs.clear();
        chartsInTier = {};
        // Means that no chart has a tier yet.
        highestTier = -1;
    }

    void Add(const ShallowSong& song) const {
        songs.push_back(song);
        for (const float rating : song.chartDiffs) {
            const auto tier = TierOf(rating);
            if (!tier) continue;
            ++chartsInTier[*tier];
            highestTier = std::max(highestTier, *tier);
        }
    }

    /// Each chart counts the square of the best TP on it or on a harder chart of its song.
    std::array<float, kTierCount> SumByTier() const {
        std::array<float, kTierCount> sums{};
        for (const ShallowSong& song : songs) {
            float best = 0;
            // Runs from the last chart to the first so that `best` carries over to the easier
            // ones. With 0.9 on the last chart and 0.5 on the one before, both add 0.81.
            for (int chart = static_cast<int>(song.chartDiffs.size()) - 1; chart >= 0; --chart) {
                if (const SongRecord* record = SaveManager::save.FindRecord(song.id, Difficulty{chart}))
                    best = std::max(best, record->TPPercentage);
                // A chart outside the tiers adds nothing itself, but its record has already raised
                // `best` for the easier charts.
                if (const auto tier = TierOf(song.chartDiffs[chart])) sums[*tier] += best * best;
            }
        }
        return sums;
    }

    /// Every tier weighs the same, however many charts it has. Full TP on everything earns about 100 for each song.
    int Rate() const {
        // Keeps the division below from dividing by zero or by -1.
        if (highestTier < 1) return 0;
        const auto sums = SumByTier();
        float total = 0;
        for (int tier = 0; tier < kTierCount; ++tier)
            if (chartsInTier[tier] > 0) total += sums[tier] / static_cast<float>(chartsInTier[tier]);
        // Two songs with full TP and charts in tiers 1 to 4 give a total of 4, so 4 / 4 * 2 * 100
        // = 200.
        return FloorToInt(total / static_cast<float>(highestTier) * static_cast<float>(songs.size()) * 100);
    }
};

constexpr SongSet kNormalSet{GameState::allSongs, GameState::allSongDifficultyTiers, GameState::highestDifficulty};
constexpr SongSet kUraSet{GameState::allSongsUra, GameState::allSongDifficultyTiersUra,
                          GameState::highestDifficultyUra};

void AddToSets(const SongData& data) {
    const ShallowSong song = ChartLoader::LoadShallow(data);
    // Warned of here and not in `Add`, which runs twice for an ordinary song.
    for (const float rating : song.chartDiffs)
        if (!TierOf(rating))
            Log::Warn("A chart of {} is rated {}, outside the tiers, and is not counted.", song.id, rating);
    if (!data.special) kNormalSet.Add(song);
    kUraSet.Add(song);
}

}  // namespace

void GameState::resetHerzSettings() {
    kNormalSet.Clear();
    kUraSet.Clear();
}

void GameState::initHerzSettings(const SongList& songs) {
    // The lists are built once; a new build needs `resetHerzSettings` first.
    if (!allSongs.empty()) return;
    resetHerzSettings();
    std::set<std::string> passedOver = {"tutorial", "mirror"};
    // The insertion fails for a code already in the set, which skips the two named songs and any
    // repeated code alike.
    for (const auto& data : songs.All())
        if (passedOver.insert(data->SongCode).second) AddToSets(*data);
    updateHerz();
    SaveManager::SaveData();
}

void GameState::updateHerz() {
    Log::Info("use normal herz");
    // Before the lists are filled the rating would be 0 and would overwrite the saved one.
    if (allSongs.empty()) return;
    SaveManager::save.herz = herz = kNormalSet.Rate();
    SaveManager::save.uraHerz = uraHerz = kUraSet.Rate();
    Log::Info("herz recorded {}", herz);
    // Unlocks each title up to the rating, not just the highest: 1600 brings those for 500, 1000
    // and 1500. `uraHerz` does not count here.
    for (const auto& [threshold, title] : kLevelTitles)
        if (herz >= threshold) Wardrobe::unlockTitle(title);
}

}  // namespace vf
