#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/chart/song_list.h"

namespace vf {

struct CrownEvent;
struct Song;

/// A song on the wheel.
struct OfferedSong {
    std::shared_ptr<SongData> data;
    std::shared_ptr<Song> song;
};

/// The songs of `event`, or without one of `folder`. What is no character's folder offers all but the Joker's songs.
SongRow SongsOnOffer(const SongList& list, const CrownEvent* event, std::string_view folder);
std::vector<OfferedSong> LoadOffer(const SongRow& row);
SongRow RowOf(const std::vector<OfferedSong>& offer);

/// The story has not yet come to the battle of this song.
bool IsLockedByStory(std::string_view songCode);
/// The song has won its crown in the selected event.
bool IsCrowned(std::string_view songCode);

/// Which of the event headers says what earns a crown at the event's present stage.
int EventHeaderIndex(const CrownEvent& event);

}  // namespace vf
