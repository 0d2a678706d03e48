/*
 * Holds the parts of the shared game state that choose a song, set its payment, swap the folder
 * and clear a run. ChooseSong sets up the choices, whereas Reset drops the loaded song and chart
 * but leaves CurrentSongData, from which the song can be loaded again.
 */
#include "core/state/game_state.h"

#include <algorithm>
#include <utility>

#include "core/chart/chart_loader.h"
#include "core/chart/song_data.h"
#include "platform/base/strings.h"
#include "platform/time/time.h"
#include "platform/tween/timeline.h"

namespace vf {

const std::array<std::string_view, 25> GameState::bannedNames = {
    "Grace",         "Sera",     "Zadadu",  "Hakuno",   "Hitori",     "Vurev",        "Duzuv",
    "Davezo",        "グレイス", "セラ",    "ザダドゥ", "ハクノ",     "dez",          "zid",
    "zov",           "Fermata",  "Vesper",  "Udo",      "Auntie Udo", "Fallen Verse", "Other Grace",
    "Paper Friends", "Audience", "Lantern", "RTORVE"};

bool GameState::IsBannedName(std::string_view name) {
    // Both sides are lowered, so the list can keep its names in their usual spelling.
    return std::ranges::any_of(bannedNames, [&](std::string_view banned) { return ToLower(banned) == ToLower(name); });
}

bool GameState::IsSong(std::string_view code) {
    if (!CurrentSongData || !CurrentSongData->SongCode.starts_with(code)) return false;
    // With the prefix matched, only the rest decides: code "abc" accepts "abc" and "abc.gmd", but
    // not "abcd".
    const auto ending = std::string_view(CurrentSongData->SongCode).substr(code.size());
    return ending.empty() || ending == ".gmd";
}

void GameState::ChooseSong(std::shared_ptr<SongData> data) {
    // The song is loaded before data is moved from, and set before its EASY chart is looked up.
    SetCurrentSong(ChartLoader::LoadSong(*data));
    SetCurrentSongData(std::move(data));
    CurrentDifficulty = Difficulty::EASY;
    SetCurrentChart(CurrentSong->ChartFor(Difficulty::EASY));
    PracticeVerse = -1;
    CurrentChallenge.reset();
    SpentCoinz = false;
}

void GameState::ForgetPayment() {
    // What boost 0 and the story's free battles pay out.
    constexpr float kUnboostedMod = 0.75f;
    SpentCoinz = DropBoost = false;
    NumCoinzSpent = 0;
    CoinzEXPMod = CoinzDropMod = kUnboostedMod;
}

void GameState::BorrowFolder(std::string folder) {
    // "n/a" means that nothing is held aside. A second borrow changes nothing, or the borrowed
    // folder would overwrite the player's own.
    if (CachedFolder == "n/a") CachedFolder = std::exchange(Folder, std::move(folder));
}

void GameState::ReturnFolder() {
    if (CachedFolder != "n/a") Folder = std::exchange(CachedFolder, "n/a");
}

void GameState::Reset() {
    CurrentSong = nullptr;
    CurrentChart = nullptr;
    Boss = nullptr;

    CurrentTime = CurrentBeat = LastBeat = DeltaBeat = ClockCarry = 0;
    // These two agree: 60 beats a minute is 1 a second.
    CurrentBPM = 60;
    CurrentBPS = 1;
    ResyncTimer = 0;
    ResyncCount = 0;
    CurrentResyncMode = SavedResyncMode;

    ResetVerseInfo();
    OffsetLog.clear();
    DanmakuHits = 0;
    lastJudgment = Judgment::S_RADIANT;

    paused = unpausing = gameover = TutorialMessage = false;
    pauseCountdown = targetCountdown = 0;
    Time::scale = Tweens::timeScale = 1;

    failedSong = songEnding = false;
    fatalist = OGS = true;
    // DamageDistort starts only glitches stronger than this, so a leftover value would suppress
    // weaker ones in the next run.
    distorting = 0;
    lifeSupport = 0;
}

}  // namespace vf
