#pragma once

#include <memory>
#include <vector>

#include "core/chart/song_data.h"

namespace vf {

/// Songs in the order of the wheel.
using SongRow = std::vector<std::shared_ptr<SongData>>;

/// The songs that one crown event offers.
struct EventRow {
    static void Describe(Schema<EventRow>& s);

    SongRow rowdata;
};

/// The songs of each character's folder and of each crown event.
struct SongList {
    static void Describe(Schema<SongList>& s);

    /// The game's own, from songs/catalogue.yaml. Throws `LoadError`.
    static const SongList& Catalogue();

    SongRow graceSongData;
    SongRow seraSongData;
    SongRow zadaduSongData;
    SongRow hakunoSongData;
    SongRow jokerSongData;
    std::vector<EventRow> recursiveSongData;  ///< By event id, like the next.
    std::vector<EventRow> etherealSongData;   ///< For the events that are not "recursive".

    /// The five folders, one after another.
    SongRow All() const;
};

}  // namespace vf
