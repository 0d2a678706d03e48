/*
 * Works out which songs the wheel offers and what holds for each of them. `SongsOnOffer` picks a
 * row by event or folder, `LoadOffer` loads the song behind each entry, and `RowOf` turns such an
 * offer back into a plain row. The other functions answer from story progress or from a crown
 * event, and nothing here keeps state of its own.
 */
#include "menus/song_select/song_offer.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/chart/chart_loader.h"
#include "core/state/game_state.h"
#include "progress/save/chapter_battles.h"
#include "progress/wardrobe/crown_event.h"
#include "story/story_mode.h"

namespace vf {
namespace {

// By event id: the header before the three of its stages. Every stage 0 has header 0.
constexpr std::array kRecursiveHeaders{0, 6, 12, 15};
constexpr std::array kEphemeralHeaders{3, 9, 3, 18};
constexpr int kHeadersPerEvent = 3;

}  // namespace

SongRow SongsOnOffer(const SongList& list, const CrownEvent* event, std::string_view folder) {
    if (event) {
        const auto& rows = event->IsEphemeral() ? list.etherealSongData : list.recursiveSongData;
        // An id outside the list gives an empty row and does not fall back to the folder.
        return event->id >= 0 && event->id < std::ssize(rows) ? rows[event->id].rowdata : SongRow();
    }
    // Kept out of the table below, whose songs all land in the mixed row.
    if (folder == "Joker") return list.jokerSongData;

    const std::pair<std::string_view, const SongRow&> folders[] = {{"Grace", list.graceSongData},
                                                                   {"Sera", list.seraSongData},
                                                                   {"Zadadu", list.zadaduSongData},
                                                                   {"Hakuno", list.hakunoSongData}};
    SongRow all;
    // Gathers while it searches: for "Sera", Grace's songs are already in `all`, and the early
    // return drops them.
    for (const auto& [name, songs] : folders) {
        if (name == folder) return songs;
        all.insert(all.end(), songs.begin(), songs.end());
    }
    return all;
}

std::vector<OfferedSong> LoadOffer(const SongRow& row) {
    std::vector<OfferedSong> offer;
    for (const auto& data : row) offer.push_back({data, ChartLoader::LoadSong(*data)});
    return offer;
}

SongRow RowOf(const std::vector<OfferedSong>& offer) {
    SongRow row;
    std::ranges::transform(offer, std::back_inserter(row), &OfferedSong::data);
    return row;
}

// A song in no chapter's battles is never locked, and the first chapter found to list it decides.
bool IsLockedByStory(std::string_view songCode) {
    for (const auto& [chapter, songs] : kChapterBattles)
        if (const auto song = std::ranges::find(songs, songCode); song != songs.end())
            // The first song opens at progress 1, the second at 2, and so on.
            return ChapterProgress(chapter) <= song - songs.begin();
    return false;
}

bool IsCrowned(std::string_view songCode) {
    return GameState::SelectedEvent && std::ranges::count(GameState::SelectedEvent->crowns, songCode) > 0;
}

int EventHeaderIndex(const CrownEvent& event) {
    if (event.stage < 1) return 0;
    // One reference can name either table only because both have the same length and so the same
    // type.
    const auto& firstHeaders = event.IsEphemeral() ? kEphemeralHeaders : kRecursiveHeaders;
    const int base = event.id >= 0 && event.id < std::ssize(firstHeaders) ? firstHeaders[event.id] : 0;
    // Ephemeral event 1 at stage 2 gives 9 + 2 = 11. Stages past the third keep its header, 12,
    // and an unknown id counts from 0.
    return base + std::min(event.stage, kHeadersPerEvent);
}

}  // namespace vf
