#pragma once

#include <memory>
#include <string_view>

#include "core/chart/chart_text.h"
#include "core/chart/song.h"

namespace vf {

struct SongData;

/// Parses chart texts (docs/charts.md). Nothing is cached; a malformed text throws a `ChartFormatError`.
class ChartLoader {
public:
    static void Describe(Schema<ChartLoader>& s);

    /// Notes are timed under the audio offset in force now.
    static std::shared_ptr<Song> LoadSong(const SongData& data);
    static std::shared_ptr<Song> LoadSong(std::string_view text, std::string_view songId);

    /// Reads no more than the title and the ratings.
    static ShallowSong LoadShallow(const SongData& data);
    static ShallowSong LoadShallow(std::string_view text, std::string_view songId);
};

}  // namespace vf
