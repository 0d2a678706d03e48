/*
 * Builds songs with given chart ratings, puts results into the save and checks the ratings that
 * the game works out from them. A result is stored under the song's code followed by the chart's
 * place, counted from 0, so "a2" is the third rating in the list. The tests also cover the titles
 * that a rating unlocks and charts that are left out.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/chart/song_list.h"
#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using Herz = FreshGame;

std::shared_ptr<SongData> Rated(const std::string& code, const std::vector<float>& ratings, bool special = false) {
    auto song = std::make_shared<SongData>(SongData{.SongCode = code, .special = special});
    const char* const ids[] = {"ez", "nm", "hd", "ov"};
    // Ratings are matched to chart names by place, so a song can have at most four, and a shorter
    // list leaves out the harder charts.
    for (std::size_t i = 0; i < ratings.size(); ++i)
        song->FileData += fmt::format("//CHART - {}\n`chartrating:{}\n//END CHART\n", ids[i], ratings[i]);
    return song;
}

TEST_F(Herz, AResultCountsForEasierChartsAndSpecialSongsForUraAlone) {
    SaveManager::save.songRecords["a2"].TPPercentage = 0.9f;
    SaveManager::save.songRecords["b0"].TPPercentage = 1;
    const auto song = Rated("a", {3.5f, 6, 9.2f, 12});
    GameState::initHerzSettings({.graceSongData = {song, Rated("tutorial", {1})},
                                 .seraSongData = {song},
                                 .jokerSongData = {Rated("b", {2}, true)}});
    // This list holds neither of the songs with results, so the saved numbers below also show that
    // a second call does not replace them.
    GameState::initHerzSettings({.graceSongData = {Rated("ignored", {1})}});
    const Save& saved = SaveManager::LoadData();
    EXPECT_EQ(saved.herz, 20);
    EXPECT_EQ(saved.uraHerz, 57);
}

TEST_F(Herz, UnlocksLevelTitles) {
    SongList songs;
    for (const std::string code : {"a", "b", "c", "d", "e"}) {
        songs.graceSongData.push_back(Rated(code, {0, 1}));
        SaveManager::save.songRecords[code + "1"].TPPercentage = 1;
    }
    GameState::initHerzSettings(songs);
    EXPECT_EQ(GameState::herz, 1000);
    // The titles come in the order of their levels, the lower one first.
    EXPECT_THAT(Wardrobe::wardrobeRecords->unlockedTitles, testing::ElementsAre("Lv. Green", "Lv. Blue"));
}

TEST_F(Herz, ChartsOutsideTheTiersAreSkipped) {
    SaveManager::save.songRecords["a2"].TPPercentage = 1;
    GameState::initHerzSettings({.graceSongData = {Rated("a", {-1, 0.5f, 25})}});
    EXPECT_EQ(GameState::herz, 0);
    // Only -1 and 25 are reported, not 0.5. The one result belongs to the chart rated 25, which is
    // skipped, so nothing is earned.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("outside the tiers")).Times(2));
}

}  // namespace
}  // namespace vf
