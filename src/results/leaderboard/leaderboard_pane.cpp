#include "results/leaderboard/leaderboard_pane.h"

#include <algorithm>

#include "core/chart/chart_loader.h"
#include "core/chart/song_list.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "results/leaderboard/arcade_songs.h"
#include "results/leaderboard/leaderboard_entry.h"
#include "results/online/sql_handler.h"

namespace vf {
namespace {

constexpr std::string_view kArcadeFolder = "BX";

/// Any folder but these four stands for all of them.
SongRow SongsOfFolder(std::string_view folder) {
    const SongList& list = SongList::Catalogue();
    SongRow all;
    for (const auto& [name, row] : {std::pair{"Grace", &list.graceSongData}, {"Sera", &list.seraSongData},
                                    {"Zadadu", &list.zadaduSongData}, {"Hakuno", &list.hakunoSongData}}) {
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
    s.Field("difficultyPlate", &Self::difficultyPlate);
    s.Field("difficultyColors", &Self::difficultyColors);
    s.Field("smallTickSFX", &Self::smallTickSFX);
    s.Field("bigTickSFX", &Self::bigTickSFX);
    s.Field("chosenFolder", &Self::chosenFolder);
    s.Field("songIndex", &Self::songIndex);
    s.Field("chosenSongCode", &Self::chosen, &Board::songCode);
    s.Field("chosenDifficulty", &Self::chosen, &Board::difficulty);
    s.Field("onBX", &Self::chosen, &Board::isBX);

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
    s.Operation("bigTick", &Self::bigTick);
}

void LeaderboardPane::OnWake() {
    for (int rank = 1; const auto& entry : entries) entry->SetRank(rank++);
    ShowNotice("online.chooseFolder");
}

void LeaderboardPane::Open() {
    LoadData(GameState::Folder);
    const auto current = std::ranges::find(songs, GameState::CurrentSongData ? GameState::CurrentSongData->SongCode : "",
                                           &ListedSong::code);
    songIndex = current == songs.end() ? kNotListed : static_cast<int>(current - songs.begin());
    FetchLeaderboard(static_cast<int>(GameState::CurrentDifficulty));
}

void LeaderboardPane::Switch(std::string_view folder) {
    if (folder == chosenFolder) return;
    smallTick();
    LoadData(folder);
    FetchLeaderboard(static_cast<int>(GameState::CurrentDifficulty));
}

void LeaderboardPane::StepSong(int step) {
    if (songIndex == kNotListed) return;
    smallTick();
    const int count = static_cast<int>(songs.size());
    songIndex = (songIndex + step + count) % count;
    FetchLeaderboard(chosen.difficulty);
}

void LeaderboardPane::StepDifficulty(int step) {
    const int difficulty = chosen.difficulty + step;
    if (difficulty < 0 || difficulty >= kDifficultyCount) return;
    smallTick();
    FetchLeaderboard(difficulty);
}

void LeaderboardPane::LoadData(std::string_view folder) {
    chosenFolder = folder;
    songs.clear();
    if (folder == kArcadeFolder) {
        for (const auto& [code, title] : ArcadeSongs()) songs.push_back({std::string(code), std::string(title), nullptr});
    } else {
        for (const auto& data : SongsOfFolder(folder)) songs.push_back({data->SongCode, "", data});
    }
    songIndex = 0;
    for (const auto& tab : tabs) tab->Child("Chosen").SetActive(tab->name == folder);
}

void LeaderboardPane::FetchLeaderboard(int difficulty) {
    if (songIndex == kNotListed) return;
    ListedSong& song = songs.at(songIndex);
    const bool isBX = chosenFolder == kArcadeFolder, isCourse = isBX && Contains(song.code, "course");
    const Board board{song.code, isCourse ? 0 : difficulty, isBX};
    if (settled && board == chosen) return;

    chosen = board;
    settled = true;
    difficultySelector->SetActive(!isCourse);
    ShowHeading(song);
    ShowNotice("online.fetching");
    const auto read = isBX ? SQLHandler::ReadBXHighScores : SQLHandler::ReadQMHighScores;
    read(board.songCode, board.difficulty, LIMIT, [this, board](const std::vector<std::string>& lines) {
        if (board == chosen) SetLeaderboardData(lines);
    });
}

void LeaderboardPane::ShowHeading(ListedSong& song) {
    if (song.title.empty()) song.title = ChartLoader::LoadShallow(*song.data).title;
    songText->SetText(song.title);
    difficultyText->SetText(std::string(kDifficultyNames[chosen.difficulty]));
    difficultyPlate->color = difficultyColors[chosen.difficulty];
}

void LeaderboardPane::SetLeaderboardData(const std::vector<std::string>& lines) {
    ShowNotice("online.noScores");
    for (size_t row = 0; row < std::min(lines.size(), entries.size()); ++row) {
        const auto line = ParseBoardLine(lines[row], chosen.isBX);
        if (!line) continue;
        entries[row]->Refresh(*line);
        entries[row]->Owner().SetActive(true);
        hasRows = true;
    }
    noticeText->Owner().SetActive(!hasRows);
}

void LeaderboardPane::ShowNotice(std::string_view key) {
    for (const auto& entry : entries) entry->Owner().SetActive(false);
    hasRows = false;
    noticeText->SetKey({std::string(key)});
    noticeText->Owner().SetActive(true);
}

void LeaderboardPane::Tick(const AudioClip& clip) {
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(clip);
}

}  // namespace vf
