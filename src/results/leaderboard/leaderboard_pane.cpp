/*
 * Lets the player pick a folder, a song and a difficulty, and shows the top rows of the matching
 * board. Opening, the tabs and the steppers lead to `FetchLeaderboard`, which notes the board in
 * `chosen`, draws the heading, puts up a notice and starts a request. The reply comes back through
 * one of two callbacks to `SetLeaderboardData`, which fills the rows. The fetch takes its title
 * from the lists at `songIndex`, so `LoadData` has to come before `SetSongIndex`, and both before
 * the fetch.
 */
#include "results/leaderboard/leaderboard_pane.h"

#include <algorithm>

#include "core/chart/chart_loader.h"
#include "core/chart/song_list.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "results/leaderboard/arcade_songs.h"
#include "results/leaderboard/leaderboard_entry.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

constexpr std::string_view kArcadeFolder = "BX";

// Guards the difficulty as an index into `kDifficultyNames` and `difficultyColors`.
bool IsDifficulty(int number) { return number >= 0 && number < kDifficultyCount; }

/// Any folder but these four stands for all of them.
SongRow SongsOfFolder(std::string_view folder) {
    const SongList& list = SongList::Catalogue();
    SongRow all;
    for (const auto& [name, row] : {std::pair{"Grace", &list.graceSongData},
                                    {"Sera", &list.seraSongData},
                                    {"Zadadu", &list.zadaduSongData},
                                    {"Hakuno", &list.hakunoSongData}}) {
        // On a match the songs gathered so far are dropped and the folder's own list is returned.
        // The joined list is returned once none of the four names has matched.
        if (name == folder) return *row;
        all.insert(all.end(), row->begin(), row->end());
    }
    return all;
}

}  // namespace

void LeaderboardPane::Describe(Schema<LeaderboardPane>& s) {
    using Self = LeaderboardPane;
    s.Field("entries", &Self::entries);
    s.Field("tabs", &Self::tabs);
    s.Field("songText", &Self::songText);
    s.Field("difficultyText", &Self::difficultyText);
    s.Field("noticeText", &Self::noticeText);
    s.Field("difficultySelector", &Self::difficultySelector);
    s.Field("songSteppers", &Self::songSteppers);
    s.Field("difficultyPlate", &Self::difficultyPlate);
    s.Field("difficultyColors", &Self::difficultyColors);
    s.Field("smallTickSFX", &Self::smallTickSFX);
    s.Field("bigTickSFX", &Self::bigTickSFX);
    s.Field("chosenFolder", &Self::chosenFolder);
    s.Field("songScrolls", &Self::songScrolls);
    s.Field("songNames", &Self::songNames);
    s.Field("songIndex", &Self::songIndex);
    s.Field("chosenSongCode", &Self::chosen, &Board::songCode);
    s.Field("chosenDifficulty", &Self::chosen, &Board::difficulty);
    s.Field("onBX", &Self::chosen, &Board::isBX);
    s.Field("leaderboard", &Self::leaderboard);
    s.Property("LIMIT", [] { return LIMIT; });

    s.Operation("Open", &Self::Open);
    s.Operation("Close", &Self::Close);
    s.Operation("SwitchToGrace", &Self::SwitchToGrace);
    s.Operation("SwitchToSera", &Self::SwitchToSera);
    s.Operation("SwitchToZadadu", &Self::SwitchToZadadu);
    s.Operation("SwitchToHakuno", &Self::SwitchToHakuno);
    s.Operation("SwitchToBX", &Self::SwitchToBX);
    s.Operation("DecreaseSong", &Self::DecreaseSong);
    s.Operation("IncreaseSong", &Self::IncreaseSong);
    s.Operation("DecreaseDifficulty", &Self::DecreaseDifficulty);
    s.Operation("IncreaseDifficulty", &Self::IncreaseDifficulty);
    s.Operation("LoadData", &Self::LoadData);
    s.Operation("SetSongIndex", &Self::SetSongIndex);
    s.Operation("FetchQMLeaderboard", &Self::FetchQMLeaderboard);
    s.Operation("FetchBXLeaderboard", &Self::FetchBXLeaderboard);
    s.Operation("FetchLeaderboard", &Self::FetchLeaderboard);
    s.Operation("LeaderboardCallback", &Self::LeaderboardCallback);
    s.Operation("LeaderboardBXCallback", &Self::LeaderboardBXCallback);
    s.Operation("SetLeaderboardData", &Self::SetLeaderboardData);
    s.Operation("smallTick", &Self::smallTick);
    s.Operation("bigTick", &Self::bigTick);
}

void LeaderboardPane::OnWake() {
    // Ranks go with the places of the rows, 1 to 5, and are set once here. A reply changes just
    // the `line` of a row.
    for (int rank = 1; const auto& entry : entries) entry->SetRank(rank++);
    ShowNotice("online.chooseFolder");
}

void LeaderboardPane::Open() {
    const std::string songCode = GameState::CurrentSongData ? GameState::CurrentSongData->SongCode : "";
    // `SetSongIndex` searches the list that `LoadData` has just built. `LoadData` leaves the index
    // at 0, so without the search the first song's title would head this board.
    LoadData(GameState::Folder);
    SetSongIndex(songCode);
    FetchQMLeaderboard(songCode, static_cast<int>(GameState::CurrentDifficulty));
}

void LeaderboardPane::Switch(std::string_view folder) {
    if (folder == chosenFolder) return;
    smallTick();
    LoadData(folder);
    // `LoadData` has put the index back to 0, so this asks for the folder's first song. The list
    // must hold one, since `at` throws on an empty vector.
    FetchListed(songScrolls.at(songIndex), static_cast<int>(GameState::CurrentDifficulty));
}

void LeaderboardPane::StepSong(int step) {
    if (songIndex == kNotListed) return;
    smallTick();
    const int count = static_cast<int>(songScrolls.size());
    // Adding `count` keeps the sum from going negative, as `%` in C++ takes the sign of its left
    // side. In a list of 10, a step of -1 from 0 gives (0 - 1 + 10) % 10 = 9, and a step of 1 from
    // 9 gives 0.
    songIndex = (songIndex + step + count) % count;
    FetchListed(songScrolls.at(songIndex), chosen.difficulty);
}

// Stops at both ends instead of wrapping. `chosen` is not changed here but in `FetchLeaderboard`,
// which first compares the new board with the old one.
void LeaderboardPane::StepDifficulty(int step) {
    if (!IsDifficulty(chosen.difficulty + step)) return;
    smallTick();
    FetchListed(chosen.songCode, chosen.difficulty + step);
}

// Rebuilds the parallel lists: an index means the same song in `songScrolls` and `songNames`, and
// in `songData` for the game's own songs. For the arcade edition `songData` stays empty, so its
// titles have to be filled in here.
void LeaderboardPane::LoadData(std::string_view folder) {
    chosenFolder = folder;
    songIndex = 0;
    songScrolls.clear();
    songNames.clear();
    songData = folder == kArcadeFolder ? SongRow() : SongsOfFolder(folder);
    for (const auto& data : songData) songScrolls.push_back(data->SongCode);
    // Empty names mark titles that have not been read yet. `ShowHeading` fills them in one by one,
    // so that opening a folder does not load its charts.
    songNames.resize(songData.size());
    if (folder == kArcadeFolder) {
        for (const auto& [code, title] : ArcadeSongs()) {
            songScrolls.emplace_back(code);
            songNames.emplace_back(title);
        }
    }
    for (const auto& tab : tabs) tab->Child("Chosen").SetActive(tab->name == folder);
}

void LeaderboardPane::SetSongIndex(std::string_view songCode) {
    const auto found = std::ranges::find(songScrolls, songCode);
    // `kNotListed` makes `FetchLeaderboard` show the notice for an unlisted song instead of asking
    // for a board.
    songIndex = found == songScrolls.end() ? kNotListed : static_cast<int>(found - songScrolls.begin());
}

void LeaderboardPane::FetchListed(const std::string& songCode, int difficulty) {
    chosenFolder == kArcadeFolder ? FetchBXLeaderboard(songCode, difficulty) : FetchQMLeaderboard(songCode, difficulty);
}

// Brings back the selector that a course or an unlisted song has hidden.
void LeaderboardPane::FetchQMLeaderboard(const std::string& songCode, int difficulty) {
    // A song without a board has no heading to show, so its plate would stand empty.
    difficultySelector->SetActive(songIndex != kNotListed);
    FetchLeaderboard(songCode, difficulty, false);
}

void LeaderboardPane::FetchBXLeaderboard(const std::string& songCode, int difficulty) {
    const bool isCourse = Contains(songCode, "course");
    Log::Info("{} {}", songCode, isCourse ? "True" : "False");
    difficultySelector->SetActive(!isCourse);
    // A course is asked for with difficulty 0 whatever the caller passes, so repeated calls for it
    // give equal `Board` values and the check for a settled board can match.
    FetchLeaderboard(songCode, isCourse ? 0 : difficulty, true);
}

void LeaderboardPane::FetchLeaderboard(const std::string& songCode, int difficulty, bool isBX) {
    if (songIndex == kNotListed) return ShowUnlisted();
    const Board board{songCode, difficulty, isBX};
    // The same board is left alone while it is shown or on its way. `settled` is tested too,
    // because `chosen` keeps its value after the notice for an unlisted song and after closing a
    // board without rows.
    if (settled && board == chosen) return;

    // `ShowHeading` and the check in the reply both read `chosen`, so it is set before them.
    chosen = board;
    settled = true;
    ShowHeading();
    ShowNotice("online.fetching");
    const auto read = isBX ? SQLHandler::ReadBXHighScores : SQLHandler::ReadQMHighScores;
    // The lambda keeps its own copy of the board. If the player has chosen another one by the time
    // the reply comes, the two differ and the lines are dropped, so a slow reply does not
    // overwrite a newer board.
    read(board.songCode, difficulty, LIMIT, [this, board](const std::vector<std::string>& lines) {
        if (board == chosen) board.isBX ? LeaderboardBXCallback(lines) : LeaderboardCallback(lines);
    });
}

void LeaderboardPane::ShowHeading() {
    // A reference, so that the title read below is stored in `songNames` and the chart is not read
    // again on the next visit. The arcade titles must not be empty, since `songData` has no entry
    // to read them from.
    std::string& title = songNames.at(songIndex);
    if (title.empty()) title = ChartLoader::LoadShallow(*songData.at(songIndex)).title;
    songText->SetText(title);
    songSteppers->SetActive(true);
    if (!IsDifficulty(chosen.difficulty)) return;
    difficultyText->SetText(kDifficultyNames[chosen.difficulty]);
    difficultyPlate->color = difficultyColors[chosen.difficulty];
}

void LeaderboardPane::ShowUnlisted() {
    // Its title still heads the pane, so that the player sees which song has no board.
    const auto& song = GameState::CurrentSongData;
    songText->SetText(song ? ChartLoader::LoadShallow(*song).title : "");
    songSteppers->SetActive(false);
    difficultySelector->SetActive(false);
    // Lets the next fetch go out even for the board that is still in `chosen`, since the notice
    // below hides its rows.
    settled = false;
    ShowNotice("online.notListed");
}

void LeaderboardPane::LeaderboardCallback(const std::vector<std::string>& lines) {
    leaderboard = lines;
    SetLeaderboardData(false);
}

void LeaderboardPane::LeaderboardBXCallback(const std::vector<std::string>& lines) {
    leaderboard = lines;
    SetLeaderboardData(true);
}

void LeaderboardPane::SetLeaderboardData(bool isBX) {
    // Scores are sent only once the player has signed in, so an empty board tells them how to join it.
    ShowNotice(SaveManager::HasAuthToken() ? "online.noScores" : "online.signInToPost");
    // `ShowNotice` has hidden the rows, so this turns back on those that get a line. A line that
    // does not parse, such as an empty one, leaves its row hidden and does not move the rest up:
    // if the second of three lines is bad, ranks 1 and 3 are shown.
    for (size_t row = 0; row < std::min(leaderboard.size(), entries.size()); ++row) {
        const auto line = ParseBoardLine(leaderboard[row], isBX);
        if (!line) continue;
        Log::Info("{}", leaderboard[row]);
        entries[row]->line = *line;
        entries[row]->Refresh();
        entries[row]->Owner().SetActive(true);
        hasRows = true;
    }
    noticeText->Owner().SetActive(!hasRows);
}

void LeaderboardPane::ShowNotice(std::string_view key) {
    for (const auto& entry : entries) entry->Owner().SetActive(false);
    // `Close` goes by this flag when it decides whether the board has to be asked for again.
    hasRows = false;
    noticeText->SetKey({std::string(key)});
    noticeText->Owner().SetActive(true);
}

void LeaderboardPane::Tick(const AudioClip& clip) {
    // Just the sound is held back while input is blocked; the caller goes on with its work.
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(clip);
}

}  // namespace vf
