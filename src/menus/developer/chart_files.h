#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/chart_text.h"
#include "menus/song_select/song_offer.h"
#include "platform/scene/template.h"

namespace vf {

/// Why a chart file does not load.
struct ChartLoadError {
    std::string file;
    int line = 0;  ///< Counted from 1.
    ChartFault fault;
    std::string subject;  ///< What the line holds at fault.
};

/// A chart file of the data folder.
struct FoundChart {
    OfferedSong offer;  ///< Without a song when the chart does not load.
    std::optional<ChartLoadError> error;
};

/// The charts that a tester has copied into `folder`, with the audio and the pattern scripts beside them: the "txt"
/// files by name, then the "gmd" files. One that does not parse is logged and kept with its error, so that the tester
/// learns what to mend.
std::vector<FoundChart> FindChartFiles(const std::filesystem::path& folder, const Template& defaultBoss,
                                       const Template& startsBoss);

}  // namespace vf
