/*
 * Loads the catalogue of songs, grouped by character folder and by crown event, and joins the
 * folders into one row on request.
 */
#include "core/chart/song_list.h"

#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"

namespace vf {

void EventRow::Describe(Schema<EventRow>& s) { s.Field("rowdata", &EventRow::rowdata); }

void SongList::Describe(Schema<SongList>& s) {
    s.Field("graceSongData", &SongList::graceSongData);
    s.Field("seraSongData", &SongList::seraSongData);
    s.Field("zadaduSongData", &SongList::zadaduSongData);
    s.Field("hakunoSongData", &SongList::hakunoSongData);
    s.Field("jokerSongData", &SongList::jokerSongData);
    s.Field("recursiveSongData", &SongList::recursiveSongData);
    s.Field("etherealSongData", &SongList::etherealSongData);
}

// Read at the first call and kept for the run. If that read throws, the next call starts it again.
const SongList& SongList::Catalogue() {
    static const auto catalogue = FromValue<SongList>(LoadYaml("songs/catalogue.yaml"));
    return catalogue;
}

SongRow SongList::All() const {
    SongRow all;
    // The order here is the order of the result. The rows of the crown events are left out. What
    // is copied are shared pointers, so the entries are still the records that `SongData::Find`
    // gave.
    for (const SongRow* folder : {&graceSongData, &seraSongData, &zadaduSongData, &hakunoSongData, &jokerSongData})
        all.insert(all.end(), folder->begin(), folder->end());
    return all;
}

}  // namespace vf
