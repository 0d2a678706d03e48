#include "menus/song_select/song_offer.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/chart/chart_loader.h"
#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/crown_event.h"

namespace vf {
namespace {

/// The first song opens at progress 1, the second at 2, and so on.
struct ChapterSongs {
    int Save::*progress;
    std::array<std::string_view, 4> codes;
};

constexpr ChapterSongs kChapterSongs[] = {
    {&Save::Chapter1Progress, {"whatcat", "conflict", "sulyvahn", "gxx"}},
    {&Save::Chapter2Progress, {"ikasu", "lvl99", "rise", "lions"}},
    {&Save::Chapter3Progress, {"recrudescence", "unknown", "parhelion", "valkyrius"}},
    {&Save::Chapter4Progress, {"1nput", "nulctrl", "diagram", "lure"}},
    {&Save::Chapter5Progress, {"annihilator", "upload", "tape", "cot"}},
};

// By event id: the header before the three of its stages. Every stage 0 has header 0.
constexpr std::array kRecursiveHeaders{0, 6, 12, 15};
constexpr std::array kEphemeralHeaders{3, 9, 3, 18};
constexpr int kHeadersPerEvent = 3;

}  // namespace

SongRow SongsOnOffer(const SongList& list, const CrownEvent* event, std::string_view folder) {
    if (event) {
        const auto& rows = event->IsEphemeral() ? list.etherealSongData : list.recursiveSongData;
        return event->id >= 0 && event->id < std::ssize(rows) ? rows[event->id].rowdata : SongRow();
    }
    if (folder == "Joker") return list.jokerSongData;

    const std::pair<std::string_view, const SongRow&> folders[] = {{"Grace", list.graceSongData},
                                                                   {"Sera", list.seraSongData},
                                                                   {"Zadadu", list.zadaduSongData},
                                                                   {"Hakuno", list.hakunoSongData}};
    SongRow all;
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

bool IsLockedByStory(std::string_view songCode) {
    for (const auto& [progress, codes] : kChapterSongs)
        if (const auto song = std::ranges::find(codes, songCode); song != codes.end())
            return SaveManager::save.*progress <= song - codes.begin();
    return false;
}

bool IsCrowned(std::string_view songCode) {
    return GameState::SelectedEvent && std::ranges::count(GameState::SelectedEvent->crowns, songCode) > 0;
}

int EventHeaderIndex(const CrownEvent& event) {
    if (event.stage < 1) return 0;
    const auto& firstHeaders = event.IsEphemeral() ? kEphemeralHeaders : kRecursiveHeaders;
    const int base = event.id >= 0 && event.id < std::ssize(firstHeaders) ? firstHeaders[event.id] : 0;
    return base + std::min(event.stage, kHeadersPerEvent);
}

}  // namespace vf
